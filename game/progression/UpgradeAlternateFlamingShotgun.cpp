/*
 * Turns the hero's shotgun into a burning one by changing three things on the weapon: its damage
 * stat, its hit effects and its pellet template. The first two are keyed by the upgrade's title,
 * so activating again replaces the earlier level's share. The burn itself happens later, when the
 * stored hit effect runs for a shot.
 */
#include "game/progression/UpgradeAlternateFlamingShotgun.h"

#include <memory>

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "game/combat/BurnDebuff.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/hero/UserShotgunAlternateAttack.h"
#include "game/progression/HeroLoadout.h"

namespace gloam {

void UpgradeAlternateFlamingShotgun::Level::Reflect(engine::Fields<Level>& fields) {
    fields.Field("alternateDamageModifier", &Level::alternateDamageModifier);
    fields.Field("burnData", &Level::burnData);
}

void UpgradeAlternateFlamingShotgun::Activate(PlayerCharacter& hero) {
    const Level& row = CurrentLevel();
    auto* shotgun = HeroLoadout::Weapon<UserShotgunAlternateAttack>(hero, AttackType::Alternate);
    if (shotgun == nullptr) return;
    ReplaceTitledModifier(shotgun->userDamage, TitledModifier(row.alternateDamageModifier));
    // The key is the bare title, without the level numeral, so level 2 takes the place of level
    // 1's effect and one shot does not roll for both.
    shotgun->AdditionalHitEffects.erase(title);
    // The burn data is copied into the handler, which therefore keeps the numbers of the level it
    // was made at until the next activation. The hero is held as a Ref and looked up at each hit.
    // With a chance of 0.25, a roll of 0.2 burns and a roll of 0.6 does nothing.
    shotgun->AdditionalHitEffects[title] = [burn = name() + "Burn", data = row.burnData, flames = HeroLoadout::LoadTemplate(burnVfx),
                                            owner = engine::Ref<PlayerCharacter>(hero)](const Projectile::ObjectsHit& hit,
                                                                                         const std::shared_ptr<Damage>&) {
        // One roll per shot, for everything it hit.
        if (engine::Random::value() > data.chanceToApply) return;
        for (const auto& object : hit) {
            // Objects that are gone by now, or that have no enemy in them, are skipped without
            // ending the loop for the rest.
            EnemyCharacter* enemy = object.Get() != nullptr ? object.Get()->GetComponentInChildren<EnemyCharacter>() : nullptr;
            if (enemy != nullptr) BurnDebuff::Apply(burn, owner.Get(), *enemy, data, flames, false);
        }
    };
    // If the template does not load, the shotgun keeps its present pellets but still has the
    // damage bonus and the burn.
    if (engine::Ref<engine::GameObject> pellet = HeroLoadout::LoadTemplate(flamingShotgunProjectile); pellet.Get() != nullptr) {
        shotgun->projectilePrefab = pellet;
    }
}

void UpgradeAlternateFlamingShotgun::RegisterPlaceholders() {
    // Each replacer reads the row when it is called, so the text follows the level without
    // registering again.
    RegisterPlaceholder("<alternateDamageModifier>", [this] { return CurrentLevel().alternateDamageModifier.ToString(); });
    RegisterPlaceholder("<chanceToApply>", [this] { return Percent(CurrentLevel().burnData.chanceToApply); });
    RegisterPlaceholder("<damagePerInterval>", [this] { return PlainDecimal(CurrentLevel().burnData.damagePerInterval); });
    RegisterPlaceholder("<interval>", [this] { return PlainDecimal(CurrentLevel().burnData.interval); });
    RegisterPlaceholder("<duration>", [this] { return PlainDecimal(CurrentLevel().burnData.duration); });
}

void UpgradeAlternateFlamingShotgun::Reflect(engine::Fields<UpgradeAlternateFlamingShotgun>& fields) {
    fields.Base<UpgradeData>();
    fields.Field("flamingShotgunProjectile", &UpgradeAlternateFlamingShotgun::flamingShotgunProjectile);
    fields.Field("burnVfx", &UpgradeAlternateFlamingShotgun::burnVfx);
    fields.Field("levels", &UpgradeAlternateFlamingShotgun::levels);
}

}  // namespace gloam
