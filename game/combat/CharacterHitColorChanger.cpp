/*
 * Turns hits into a temporary tint by giving the character's model new target colours and starting
 * its tween. CharacterHit resets a timer and tints; Update runs the timer and sends the colours
 * back once it passes colorChangeDuration. With the default times a single hit is fully tinted
 * after about 0.2 s, starts back at 1 s and shows its own colours again at about 1.2 s.
 */
#include "game/combat/CharacterHitColorChanger.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace gloam {

void CharacterHitColorChanger::CharacterHit() {
    timeSinceLastHit_ = 0.0f;
    ToHitColor();
}

// Leaves the hit timer alone, so a tint set here while the timer is idle stays until someone
// changes it back.
void CharacterHitColorChanger::ChangeColor(bool changeToNew) {
    if (changeToNew) {
        ToHitColor();
    } else {
        ToDefaultColor();
    }
}

void CharacterHitColorChanger::ToHitColor() {
    CharacterModel* model = Model();
    if (model == nullptr || FadingOut(*model)) return;
    // The targets must be set on every group before the tween starts, because the tween reads them
    // from the groups.
    for (auto& group : model->materialRendererGroups) {
        group.SetLerpColors(group.currentBaseColor, group.currentEmissionColor, baseWhenHit, emissionWhenHit);
    }
    model->ColorSwitchTween(colorTransitionDuration, 0.0f, std::nullopt);
}

void CharacterHitColorChanger::ToDefaultColor() {
    CharacterModel* model = Model();
    if (model == nullptr || FadingOut(*model)) return;
    for (auto& group : model->materialRendererGroups) {
        group.SetLerpColors(group.currentBaseColor, group.currentEmissionColor, group.defaultBaseColor,
                            group.defaultEmissionColor);
    }
    model->ColorSwitchTween(colorTransitionDuration, 0.0f, std::nullopt);
}

// A model turned transparent by the death fade keeps the fade's colours: a tint coming back after the last
// hit would show the corpse whole again.
bool CharacterHitColorChanger::FadingOut(const CharacterModel& model) {
    return model.materialMode() == CharacterModel::MaterialMode::TRANSPARENT;
}

void CharacterHitColorChanger::Update() {
    // The return is started once, on the frame that crosses the limit: with a limit of 1 s and
    // frames of 0.4 s, the timer reads 0.4, 0.8, 1.2 and the third frame starts it. Later frames
    // stop here.
    if (timeSinceLastHit_ > colorChangeDuration) return;
    timeSinceLastHit_ += engine::Time::deltaTime();
    if (timeSinceLastHit_ > colorChangeDuration) ToDefaultColor();
}

// Looked up when first needed, so a changer made in code before its model's object still finds it.
CharacterModel* CharacterHitColorChanger::Model() {
    if (!characterModel) characterModel = GetComponentInChildren<CharacterModel>();
    return characterModel.Get();
}

void CharacterHitColorChanger::Reflect(engine::Fields<CharacterHitColorChanger>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("baseWhenHit", &CharacterHitColorChanger::baseWhenHit);
    fields.Field("emissionWhenHit", &CharacterHitColorChanger::emissionWhenHit);
    fields.Field("colorChangeDuration", &CharacterHitColorChanger::colorChangeDuration);
    fields.Field("colorTransitionDuration", &CharacterHitColorChanger::colorTransitionDuration);
    fields.Field("characterModel", &CharacterHitColorChanger::characterModel);
}

}  // namespace gloam
