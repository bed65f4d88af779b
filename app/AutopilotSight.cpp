/*
 * Takes a snapshot of the scene into one AutopilotSight value and keeps it current between full
 * searches. Look walks the scene once and caches the hero, camera and cutscenes. It then reads
 * hero, level and screen state and fills the list of things, each passing its kind's test. Refresh
 * reuses those cached references and reads the same state again, but only drops or moves listed
 * things, so something new appears at the next Look. The source stored with each thing ties the
 * halves together: its kind tells StillThere and Refresh which class to cast it to.
 */
#include "AutopilotSight.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/rendering/Camera.h"
#include "engine/timeline/Sequencer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Character.h"
#include "game/combat/Damage.h"
#include "game/combat/Projectile.h"
#include "game/enemies/EnemyChargeAttack.h"
#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/EnemyRangedAttack.h"
#include "game/enemies/EnemyRangedHeal.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserRangedAttackRocket.h"
#include "game/input/GameJoystick.h"
#include "game/levels/CharacterReachedColliderCondition.h"
#include "game/levels/Checkpoint.h"
#include "game/levels/LevelController.h"
#include "game/levels/WaveSpawn.h"
#include "game/ui/UIFlow.h"
#include "game/foundation/ShortTypeName.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/UIButton.h"
#include "game/world/Collectable.h"
#include "game/world/OrbBase.h"
#include "game/progression/PlayerState.h"
#include "game/progression/Shop.h"
#include "game/world/BoulderRegion.h"
#include "game/world/Chest.h"
#include "game/world/JumpRegion.h"

namespace gloam {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;

using Kind = AutopilotSight::Kind;

// Appends one thing with no movement yet; health and the enemy flags keep their defaults until the
// caller sets them. The source must be of the class that StillThere casts to for this kind,
// because most of those casts are unchecked.
void See(AutopilotSight& sight, Kind kind, engine::GameObject& object, engine::Component& source) {
    sight.things.push_back({kind, &object, object.transform().position(), &source, {}});
}

float Health(Character& character) {
    float most = character.hitPoints.maxValue();
    // A character whose maximum is zero counts as having no health, which also avoids dividing by
    // zero; 30 of 120 points gives 0.25.
    return most > 0.0f ? character.hitPoints.currentValue() / most : 0.0f;
}

bool OnlyShoots(const engine::GameObject& object) {
    return object.GetComponent<EnemyRangedAttack>() != nullptr && object.GetComponent<EnemyMeleeAttack>() == nullptr;
}

void SeeEnemies(AutopilotSight& sight) {
    for (const char* tag : {"Enemy", "Boss"}) {
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
            auto* character = object->GetComponent<Character>();
            // A shielded boss cannot be hurt: the bot fights what can.
            if (character == nullptr || character->IsDead() || character->Invulnerable) continue;
            See(sight, Kind::Enemy, *object, *character);
            // See has just appended this enemy, so back() is its entry; nothing may be added to
            // the list between that call and these lines.
            sight.things.back().health = Health(*character);
            sight.things.back().heals = object->GetComponent<EnemyRangedHeal>() != nullptr;
            sight.things.back().shooter = OnlyShoots(*object);
            // Tested separately from shooter, so neither flag rules out the other here.
            sight.things.back().charger = object->GetComponent<EnemyRangedAttack>() != nullptr &&
                                          object->GetComponent<EnemyChargeAttack>() != nullptr;
        }
    }
}

int Coins() {
    PlayerState* state = PlayerState::Instance().Get();
    // Without a player state the purse counts as empty, and then only stock priced at zero or less
    // is affordable.
    return state != nullptr ? state->Coins.amount : 0;
}

// A chest is worth the walk when it is shut and its price, if any, can be paid.
bool Openable(const Chest& chest) {
    if (!chest.isInteractable()) return false;
    const PurchaseRegion* price = chest.constraint.Get();
    // A chest with no purchase region is free. Otherwise the region's own currency flag decides,
    // not Coins().
    return price == nullptr || price->hasEnoughCurrency.Value();
}

bool HasAffordableStock(const Shop& shop) {
    // One unsold item within the purse is enough. With 50 coins an item at 50 counts and one at 51
    // does not; a shop that is sold out or has no stock is passed over.
    return std::any_of(shop.stockItems.begin(), shop.stockItems.end(),
                       [](const ShopStockItem& entry) { return !entry.sold && entry.price <= Coins(); });
}

// Decides both whether a feature enters the list and whether StillThere keeps it, so a chest that
// opens or a shop whose last affordable item goes drops out at the next Refresh. Chests and shops
// are matched first because they need more than the plain interactable test, which serves the
// remaining features.
bool Worthwhile(const engine::Component* source) {
    if (const auto* chest = dynamic_cast<const Chest*>(source)) return Openable(*chest);
    if (const auto* shop = dynamic_cast<const Shop*>(source)) return HasAffordableStock(*shop);
    if (const auto* region = dynamic_cast<const IInteractable*>(source)) return region->isInteractable();
    return false;
}

// An encounter starts when the hero walks into it.
bool Waiting(const WaveSpawn& encounter) { return encounter.HasMore() && encounter.TotalEnemiesSpawnedCount() == 0; }

// Everything a look searches the scene for, found in one walk.
struct SceneKinds {
    std::vector<PlayerCharacter*> heroes;
    std::vector<engine::Sequencer*> cutscenes;
    std::vector<BreakableObject*> breakables;
    std::vector<Collectable*> pickups;
    std::vector<OrbBase*> orbs;
    std::vector<Checkpoint*> checkpoints;
    std::vector<WaveSpawn*> encounters;
    std::vector<Projectile*> shots;
    std::vector<Chest*> chests;
    std::vector<JumpRegion*> pads;
    std::vector<Shop*> shops;
    std::vector<BoulderRegion*> runs;
    std::vector<CharacterReachedColliderCondition*> exits;

    static SceneKinds Find() {
        SceneKinds kinds;
        // The tied vectors and the template arguments below must stay in the same order, since
        // results are matched by position. A new kind needs a field, a place in the tie and the
        // same place in the type list.
        std::tie(kinds.heroes, kinds.cutscenes, kinds.breakables, kinds.pickups, kinds.orbs, kinds.checkpoints,
                 kinds.encounters, kinds.shots, kinds.chests, kinds.pads, kinds.shops, kinds.runs, kinds.exits) =
            engine::FindObjectsOfTypes<PlayerCharacter, engine::Sequencer, BreakableObject, Collectable, OrbBase,
                                       Checkpoint, WaveSpawn, Projectile, Chest, JumpRegion, Shop, BoulderRegion,
                                       CharacterReachedColliderCondition>();
        return kinds;
    }
};

void SeeFeatures(AutopilotSight& sight, const SceneKinds& kinds) {
    // Generic so that one test serves four unrelated vector types; the concrete class is found
    // again inside Worthwhile.
    auto see = [&](auto* source) {
        if (Worthwhile(source)) See(sight, Kind::Feature, source->gameObject(), *source);
    };
    for (auto* chest : kinds.chests) see(chest);
    for (auto* pad : kinds.pads) see(pad);
    for (auto* shop : kinds.shops) see(shop);
    for (auto* run : kinds.runs) see(run);
}

void SeeWorld(AutopilotSight& sight, const SceneKinds& kinds) {
    for (auto* breakable : kinds.breakables) {
        if (!breakable->IsBroken()) See(sight, Kind::Breakable, breakable->gameObject(), *breakable);
    }
    // Pickups are listed without a state test, unlike orbs, which must still be interactable.
    for (auto* pickup : kinds.pickups) See(sight, Kind::Pickup, pickup->gameObject(), *pickup);
    for (auto* orb : kinds.orbs) {
        if (orb->isInteractable()) See(sight, Kind::Pickup, orb->gameObject(), *orb);
    }
    for (auto* checkpoint : kinds.checkpoints) {
        if (checkpoint->isInteractable()) See(sight, Kind::Checkpoint, checkpoint->gameObject(), *checkpoint);
    }
    for (auto* encounter : kinds.encounters) {
        if (Waiting(*encounter)) See(sight, Kind::Encounter, encounter->gameObject(), *encounter);
    }
    for (auto* shot : kinds.shots) {
        // The hero's own shots are left out, so hero_ has to be set before this runs. A projectile
        // without damage data is skipped as well.
        if (shot->dmg && shot->dmg->Owner.Get() != sight.hero()) See(sight, Kind::Shot, shot->gameObject(), *shot);
    }
    SeeFeatures(sight, kinds);
    for (auto* exit : kinds.exits) {
        // The thing's object is the collider to be reached, while its source is the condition.
        // Position and the active check therefore follow the collider, and an exit with no target
        // is not listed.
        if (engine::GameObject* target = exit->targetColliderObject.Get()) See(sight, Kind::Exit, *target, *exit);
    }
}

}  // namespace

AutopilotSight AutopilotSight::Look() {
    AutopilotSight sight;
    const SceneKinds kinds = SceneKinds::Find();
    // Set before SeeHero and SeeWorld, which both read it. If several heroes are found, the first
    // is used.
    if (!kinds.heroes.empty()) sight.hero_ = kinds.heroes.front();
    sight.camera_ = engine::Camera::main();
    for (engine::Sequencer* cutscene : kinds.cutscenes) sight.cutscenes_.emplace_back(cutscene);
    sight.SeeHero();
    // Runs before SeeScreens, which reads touchPlay to decide whether to fill the touch button
    // positions.
    sight.SeeLevel();
    sight.SeeScreens();
    SeeEnemies(sight);
    SeeWorld(sight, kinds);
    return sight;
}

void AutopilotSight::Refresh() {
    SeeHero();
    SeeLevel();
    SeeScreens();
    // Has to come before the loop, which dereferences object and source without checking;
    // StillThere drops entries where either is null.
    std::erase_if(things, [](const Thing& thing) { return !StillThere(thing); });
    for (Thing& thing : things) {
        engine::Vector3 now = thing.object->transform().position();
        // Movement is the distance covered since the last look or refresh, not a speed: a shot
        // going from x = 4 to x = 4.5 gets 0.5 whatever time passed. Subtract before the position
        // is overwritten.
        thing.moved = now - thing.position;
        thing.position = now;
        if (thing.kind == Kind::Enemy) thing.health = Health(*static_cast<Character*>(thing.source.Get()));
    }
}

// The kind says what its source is.
bool AutopilotSight::StillThere(const Thing& thing) {
    const engine::Component* source = thing.source.Get();
    const engine::GameObject* object = thing.object.Get();
    // An inactive object counts as gone for every kind, before its own state is asked.
    if (source == nullptr || object == nullptr || !object->activeInHierarchy()) return false;
    switch (thing.kind) {
        case Kind::Enemy: return !static_cast<const Character*>(source)->IsDead();
        case Kind::Breakable: return !static_cast<const BreakableObject*>(source)->IsBroken();
        case Kind::Checkpoint: return static_cast<const Checkpoint*>(source)->isInteractable();
        case Kind::Encounter: return Waiting(*static_cast<const WaveSpawn*>(source));
        case Kind::Shot: return static_cast<const Projectile*>(source)->isActiveAndEnabled();
        case Kind::Pickup: {
            // An orb is taken once; a collected one lingers for its destroy animation.
            const auto* orb = dynamic_cast<const OrbBase*>(source);
            return orb == nullptr || orb->isInteractable();
        }
        case Kind::Exit: return true;
        case Kind::Feature: return Worthwhile(source);
    }
    return true;
}

const engine::GameObject* AutopilotSight::hero() const {
    const PlayerCharacter* character = hero_.Get();
    return character != nullptr ? &character->gameObject() : nullptr;
}

void AutopilotSight::SeeHero() {
    PlayerCharacter* hero = hero_.Get();
    heroPresent = hero != nullptr;
    // The other hero fields keep their last values here, so heroPresent must be checked before
    // trusting them.
    if (hero == nullptr) return;
    heroAlive = !hero->IsDead();
    const PlayerAttacksManager* attacks = hero->attackManager.Get();
    heroAttacking = attacks != nullptr && attacks->GetPerformingAttack() != nullptr;
    // The cast gives null both for another kind of gun and for no active gun, so either leaves
    // this false.
    heroLobs = attacks != nullptr && dynamic_cast<const UserRangedAttackRocket*>(attacks->GetActiveRanged()) != nullptr;
    float most = hero->hitPoints.maxValue();
    heroHealth = most > 0.0f ? hero->hitPoints.currentValue() / most : 0.0f;
    heroPosition = hero->transform().position();
    heroForward = hero->transform().forward();
}

void AutopilotSight::SeeLevel() {
    LevelController* level = LevelController::Instance().Get();
    levelActive = level != nullptr && level->IsLevelActive();
    touchPlay = level != nullptr && LevelController::CurrentGameplayType() == GameplayType::MOBILE;
    if (touchPlay) SeeJoystick();
    // Only sequencers found by the last Look are asked; the check for null covers those destroyed
    // since.
    cutscenePlaying = std::any_of(cutscenes_.begin(), cutscenes_.end(), [](const engine::Ref<engine::Sequencer>& cutscene) {
        return cutscene && cutscene->isPlaying();
    });
    if (const engine::Camera* camera = camera_.Get()) {
        engine::Vector3 forward = camera->transform().forward();
        // Only the horizontal part of the view counts, so tilting the camera down does not change
        // the yaw. Facing +z gives 0 and facing +x gives atan2(1, 0), about 1.5708 radians, or 90
        // degrees. Without a camera the last yaw stays.
        cameraYaw = std::atan2(forward.x, forward.z) * kRadiansToDegrees;
    }
}

void AutopilotSight::SeeScreens() {
    // Cleared first because Refresh runs this on the same value; otherwise each call would add the
    // buttons again and a closed screen would leave its focus and kind behind.
    focused = nullptr;
    buttons.clear();
    choices.clear();
    screenKind.clear();
    UIFlow* flow = UIFlow::Instance().Get();
    screenOpen = flow != nullptr && flow->activeScreen() != nullptr;
    if (!screenOpen) {
        SeeVictory();
        return;
    }
    engine::GameObject* selected = engine::EventSystem::Current().currentSelectedGameObject();
    // A selected element that is hidden does not count as focused.
    if (selected != nullptr && selected->activeInHierarchy()) focused = selected;
    auto* screen = dynamic_cast<engine::Component*>(flow->activeScreen());
    if (screen == nullptr) return;
    screenKind = ShortTypeName(typeid(*screen));
    for (engine::Button* button : screen->gameObject().GetComponentsInChildren<engine::Button>()) {
        auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
        if (rect == nullptr || !button->IsInteractable()) continue;
        // The rectangle's centre is mapped, not its origin, so the point lies in the middle of the
        // button wherever its pivot is.
        engine::Vector2 at = rect->LocalToScreen(rect->rect().center());
        auto* look = dynamic_cast<UIButton*>(button);
        // Locked buttons stay in the list with the flag set, leaving the choice to the reader. A
        // button that is not a UIButton never shows as locked.
        choices.push_back({&button->gameObject(), button->gameObject().name, at, look != nullptr && look->locked});
        if (&button->gameObject() == focused.Get()) focusedAt = at;
        if (touchPlay) buttons.push_back(at);
    }
}

// The victory screen shows by itself over the level, outside the navigation stack.
void AutopilotSight::SeeVictory() {
    LevelHUDController* hud = LevelHUDController::Instance().Get();
    auto* victory = hud != nullptr ? dynamic_cast<engine::Component*>(hud->VictoryScreen()) : nullptr;
    // Only the kind is set: screenOpen stays false and no choices are listed, so the victory
    // screen has to be recognised by screenKind.
    if (victory != nullptr && victory->gameObject().activeInHierarchy()) screenKind = "VictoryMenu";
}

// Where the joystick shows on the screen, as the finger finds it.
void AutopilotSight::SeeJoystick() {
    // Reset before the early return, so a hidden or absent joystick reads as radius 0 and takes no
    // touches.
    stickRadius = 0.0f;
    stick_.Reset();
    engine::GameObject* object = engine::GameObject::FindWithTag("Joystick");
    auto* joystick = object != nullptr ? object->GetComponent<GameJoystick>() : nullptr;
    engine::GameObject* background = joystick != nullptr ? joystick->backgroundObject.Get() : nullptr;
    auto* rect = background != nullptr ? background->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr || !background->activeInHierarchy()) return;
    stick_ = object;
    stickCentre = rect->LocalToScreen(engine::Vector2::zero());
    // Measured between two mapped points so that screen scaling is included: a background 200 wide
    // drawn at 1.5 times its size gives a radius of 150.
    stickRadius = (rect->LocalToScreen(engine::Vector2(rect->rect().width * 0.5f, 0.0f)) - stickCentre).magnitude();
}

bool AutopilotSight::StickTakesTouchAt(engine::Vector2 at) const {
    const engine::GameObject* stick = stick_.Get();
    if (stick == nullptr) return false;
    engine::GameObject* top = engine::EventSystem::Current().RaycastFirst(at).gameObject.Get();
    // Only the topmost element under the point counts, so anything drawn over the joystick that
    // catches the raycast makes this false. Hits on the joystick's children count as hits on it.
    return top != nullptr && (top == stick || top->transform().IsChildOf(stick->transform()));
}

const AutopilotSight::Thing* AutopilotSight::Nearest(std::initializer_list<Kind> kinds, float range) const {
    const Thing* nearest = nullptr;
    // Starting at the range makes one comparison serve as both limit and best so far. A thing
    // exactly at the range is accepted, and on a tie the later one wins: with range 10 and
    // distances 8, 5 and 5, the third is returned.
    float best = range;
    for (const Thing& thing : things) {
        if (std::find(kinds.begin(), kinds.end(), thing.kind) == kinds.end()) continue;
        float distance = engine::Vector3::Distance(thing.position, heroPosition);
        if (distance > best) continue;
        best = distance;
        nearest = &thing;
    }
    // Points into things, so the result is valid only until that list changes; a Refresh may erase
    // or shift entries.
    return nearest;
}

}  // namespace gloam
