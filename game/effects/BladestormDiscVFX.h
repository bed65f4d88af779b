#pragma once

#include <memory>
#include <string>

#include "engine/animation/AutoRotator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Renderer.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/effects/UVAnimator.h"
#include "game/foundation/EaseCSS.h"

namespace gloam {

// The spinning disc around the hero during a bladestorm: it fades in spinning at its authored rate when the
// storm starts, and when it ends winds down its spin and scroll while it fades out, then switches off. A show
// or hide replaces the one running.
class BladestormDiscVFX final : public engine::Behaviour {
public:
    static constexpr const char* SHADER_COLOR_PROP = "_TintColor";

    engine::Ref<engine::Transform> selfTransform;
    engine::Ref<engine::AutoRotator> rotator;
    engine::Ref<UVAnimator> uvAnimator;
    engine::Ref<engine::Renderer> discRenderer;
    std::shared_ptr<EaseCSS> showCSS;
    std::shared_ptr<EaseCSS> hideCSS;

    void Show();
    void Hide();

    void Awake() override;

    static void Reflect(engine::Fields<BladestormDiscVFX>& fields);

private:
    using Self = engine::Ref<BladestormDiscVFX>;

    static engine::Routine ShowRoutine(Self self);
    static engine::Routine HideRoutine(Self self);
    void Replace(engine::Routine routine);
    void SetColor(engine::Color color);
    void SetRate(engine::Vector3 rate);
    void SetUVSpeed(engine::Vector2 speed);

    engine::RoutineHandle running_;
    engine::Vector3 defaultTorque_;
    engine::Vector2 defaultUVSpeed_;
    engine::Color defaultColor_ = engine::Color::white();
};

}  // namespace gloam
