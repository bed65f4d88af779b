#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/UserSpecialAttack.h"

namespace gloam {

// A straight skill shot: hold to aim, release to fire one bullet along the special's own forward at the
// clip's OnSkillShot, or release in the cancel zone to fire nothing. It spends no energy of its own.
class UserBulletlikeSkillshotSpecial final : public UserSpecialAttack {
public:
    void PreAttack(AttackTargetingData data) override;
    void PostAttack() override;
    using Attack::PerformAttack;
    void PerformAttack() override;

    static void Reflect(engine::Fields<UserBulletlikeSkillshotSpecial>& fields);

private:
    void Fire();
    void OnSpecialConfirm();
    void OnSpecialCancel();
};

}  // namespace gloam
