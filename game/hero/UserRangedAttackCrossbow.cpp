/*
 * Fires three bolts as a fan from a single pool request. The bolts are fetched, checked and placed
 * at the fire point, then turned, set up and finally activated. The centre bolt is turned first
 * because the side bolts derive their headings from it.
 */
#include "game/hero/UserRangedAttackCrossbow.h"

#include <array>
#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/math/Quaternion.h"
#include "game/combat/Bullet.h"
#include "game/foundation/ObjectPooler.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {
namespace {

constexpr int kBolts = 3;

}  // namespace

void UserRangedAttackCrossbow::FireProjectile() {
    ObjectPooler* pooler = ObjectPooler::SharedInstance().Get();
    auto copies = pooler != nullptr && projectilePrefab ? pooler->GetPooledObjects(*projectilePrefab, kBolts)
                                                        : std::nullopt;
    if (!copies) throw std::runtime_error("Not enough player bolts pooled!");
    std::array<Bullet*, kBolts> bolts{};
    for (int i = 0; i < kBolts; ++i) {
        engine::GameObject& copy = *(*copies)[static_cast<std::size_t>(i)];
        bolts[static_cast<std::size_t>(i)] = copy.GetComponent<Bullet>();
        if (bolts[static_cast<std::size_t>(i)] == nullptr) {
            // Thrown before the activation loop below, so a bad template leaves none of the three
            // bolts switched on by this shot.
            throw std::invalid_argument(copy.DebugName() + " is a crossbow's bolt without a Bullet");
        }
        copy.transform().SetPosition(FirePosition);
    }
    Bullet& left = *bolts[0];
    Bullet& right = *bolts[1];
    Bullet& centre = *bolts[2];
    const engine::Transform* target = TargetTransform.Get();
    // Aims one unit above the target's position: from (0, 1, 0) at a target standing at (0, 0,
    // 10), the aim is (0, 0, 10), a level shot.
    const engine::Vector3 aim = target != nullptr ? target->position() + engine::Vector3::up() - FirePosition
                                                  : transform().forward();
    centre.transform().SetRotation(engine::Quaternion::LookRotation(aim));
    const engine::Vector3 centreForward = centre.transform().forward();
    // Turning about the up axis changes only the heading, so the side bolts keep the centre bolt's
    // pitch, by default 15 degrees to either side.
    left.transform().SetRotation(engine::Quaternion::LookRotation(
        engine::Quaternion::AngleAxis(-_boltAngleOffset, engine::Vector3::up()) * centreForward));
    right.transform().SetRotation(engine::Quaternion::LookRotation(
        engine::Quaternion::AngleAxis(_boltAngleOffset, engine::Vector3::up()) * centreForward));
    const ShotOptions options = BuildOptions(false);
    SetupBullet(left, options, left.transform().forward(), false);
    SetupBullet(right, options, right.transform().forward(), false);
    // Only this bolt is set up at the target. Its direction argument counts when there is none,
    // and then matches the forward used for the aim above.
    SetupBullet(centre, options, transform().forward(), true);
    PlayerCharacter* hero = Character();
    for (Bullet* bolt : bolts) {
        bolt->gameObject().SetActive(true);
        if (hero != nullptr) hero->AddActiveBullet(*bolt);
    }
    SpawnMuzzle();
}

void UserRangedAttackCrossbow::Reflect(engine::Fields<UserRangedAttackCrossbow>& fields) {
    fields.Base<UserRangedAttack>();
    fields.Field("_boltAngleOffset", &UserRangedAttackCrossbow::_boltAngleOffset);
}

}  // namespace gloam
