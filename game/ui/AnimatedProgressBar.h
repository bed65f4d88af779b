/*
 * Declares a progress bar built around one fill image, with hit animation, text and separators as
 * parts that can be turned off. The IProgressBar overrides change what is displayed, and the
 * setters switch the hit and text parts together with their objects. The private members track the
 * running animation and the separator copies.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SerializableInterface.h"
#include "game/ui/IProgressBar.h"
#include "game/ui/ITextBox.h"
#include "game/ui/TextBoxFormat.h"

namespace gloam {

// A filled bar with a delayed "hit" fill behind it that shows the lost part for a moment and then slides
// after it, a text of the value, and separator marks every `pointsPerSeparator` points.
class AnimatedProgressBar : public engine::Behaviour, public IProgressBar {
public:
    // Seconds the lost part stays put before it slides.
    static constexpr float kHitHoldSeconds = 0.3f;
    static constexpr float kHitSlideSeconds = 0.3f;

    engine::Ref<engine::Image> foreground;
    engine::Ref<engine::Image> hitBackground;
    engine::Ref<engine::CanvasGroup> hitCanvasGroup;
    TextBoxFormat textBoxFormat = TextBoxFormat::Current_Slash_Max;
    SerializableInterface<ITextBox> textBox;
    bool separatorModuleActive = true;
    // At zero or below SetSeparators does nothing, which also avoids a division by zero.
    float pointsPerSeparator = 100.0f;
    engine::Ref<engine::RectTransform> separatorContainer;
    // Template for the marks: its parent, y position and size carry over to the copies.
    engine::Ref<engine::RectTransform> separatorPrefab;

    float progress() const override;
    void SetProgress(float value) override;
    void Set(float current, float max) override;
    void SetText(float current, float max) override;
    void SetText(const std::string& text) override;
    void SetSeparators(float maxValue) override;

    bool hitAnimationModuleActive() const { return hitAnimationModuleActive_; }
    void SetHitAnimationModuleActive(bool active);
    bool textModuleActive() const { return textModuleActive_; }
    void SetTextModuleActive(bool active);
    int currentSeparatorsCount() const { return currentSeparatorsCount_; }
    const std::vector<engine::Ref<engine::RectTransform>>& separators() const { return separators_; }

    static void Reflect(engine::Fields<AnimatedProgressBar>& fields);

private:
    void StartHitAnimation();
    engine::Routine HitRoutine();

    bool hitAnimationModuleActive_ = true;
    bool textModuleActive_ = true;
    // Kept so that a new hit can stop the routine before starting another.
    engine::RoutineHandle tween_;
    int currentSeparatorsCount_ = 0;
    // Just the copies, not the prefab, since the next rebuild destroys what is listed here.
    std::vector<engine::Ref<engine::RectTransform>> separators_;
};

}  // namespace gloam
