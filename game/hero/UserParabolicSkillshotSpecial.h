#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/LineRenderer.h"
#include "game/hero/UserSpecialAttack.h"

namespace gloam {

// Hold to aim a lobbed bomb along a drawn arc while the game runs slowed; release to throw (the clip's
// OnSkillShot), or release in the cancel zone to throw nothing. The slowed time scale always stays a finite
// positive fraction, and time, animation, movement and turning all come back when the attack ends.
class UserParabolicSkillshotSpecial final : public UserSpecialAttack {
public:
    // The slowest time scale the aim may ask for.
    static constexpr float kMinTimeScale = 0.05f;

    engine::Ref<engine::Transform> skillShotPosition;
    float maxHeight = 3.5f;
    float minRange = 1.0f;
    float airTime = 1.0f;
    engine::Ref<engine::GameObject> skillShotDecal;
    engine::Ref<engine::GameObject> bomb;
    engine::Ref<engine::GameObject> pistol;
    // Real seconds after which a frozen pose is let go.
    float skillshotFreezeMaxTime = 1.0f;
    // The game runs at 1 / slowTimeScale while aiming.
    float slowTimeScale = 4.0f;
    int numPoints = 200;
    float timeBetweenPoints = 0.02f;
    int collidableLayers = 1;

    void Start() override;
    void PreAttack(AttackTargetingData data) override;
    void MidAttack() override;
    void PostAttack() override;
    // The clip's OnSkillShot: the throw, then the completion.
    void ConfirmAttack() override;
    using Attack::PerformAttack;
    void PerformAttack() override;

    // 1 / slowTimeScale, kept within [kMinTimeScale, 1]; 1 for a value that is not a positive number.
    static float AimTimeScale(float slowTimeScale);
    engine::Vector3 releaseVelocity() const { return _releaseVelocity; }
    float releaseGravity() const { return _releaseGravity; }

    static void Reflect(engine::Fields<UserParabolicSkillshotSpecial>& fields);

private:
    void OnSpecialConfirm();
    void OnSpecialCancel();
    void Freeze();
    void Unfreeze();
    void EnableItem(const std::string& item);
    void DisableItem(const std::string& item);
    void SetItem(const std::string& item, bool active);
    void DrawArc();
    void ShowAim(bool shown);

    engine::Ref<engine::LineRenderer> _lineRenderer;
    float _aoeEffect = 0.0f;
    engine::Vector3 _releaseVelocity;
    float _releaseGravity = 0.0f;
    float _freezeTime = 0.0f;
    bool _isFreezed = false;
};

}  // namespace gloam
