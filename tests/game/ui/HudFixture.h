/*
 * Builds a complete level with a HUD in code and loads it in one step, then gives tests two ways
 * in: raising game events and reading a bar's text back. LoadHud has to run first, because the
 * level, hero and HUD pointers stay null until its load callback fills them. Label and Bar hang
 * new widgets under a given parent, and a test can call them from its own part of that callback.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/levels/ClearSpecificEnemiesCondition.h"
#include "game/levels/LevelController.h"
#include "game/ui/AnimatedProgressBar.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/MultiText.h"
#include "tests/game/ui/UIFixture.h"

namespace gloam::testing {

// A MOBILE level with its controller, the hero and the HUD on the canvas; pieces of the HUD are added by
// each test through `extra`.
class HudFixture : public UIFixture {
protected:
    // `extra` runs last inside the load callback, so it can rely on level, hero, hud and canvas
    // and may still change level->settings before a frame is stepped here. An empty function adds
    // nothing.
    void LoadHud(std::function<void()> extra = nullptr) {
        LoadLevel(GameplayType::MOBILE, [this, extra] {
            Create("Events").AddComponent<EventManager>();
            auto& win = Create("Win").AddComponent<ClearSpecificEnemiesCondition>();
            win.charactersToClear = {&Create("Rat")};
            level = &Create("Level").AddComponent<LevelController>();
            level->settings = engine::DataAsset::Create<GeneralGameSettings>();
            level->settings->GameplayType = GameplayType::MOBILE;
            level->successConditions = {&win};
            engine::GameObject& heroObject = Create("Hero");
            heroObject.tag = "Player";
            hero = &heroObject.AddComponent<PlayerCharacter>();
            hero->hitPoints = PointsWithUIStat("HitPoints", 100.0f);
            hud = &canvas->gameObject().AddComponent<LevelHUDController>();
            if (extra) extra();
        });
        StepFrames(2);
    }

    // A text box with its white layer.
    MultiText& Label(const std::string& name, engine::Transform& parent) {
        engine::RectTransform& element = Element(name, parent, {0, 0, 400, 60});
        auto& label = element.gameObject().AddComponent<MultiText>();
        label.whiteText = &element.gameObject().AddComponent<engine::Text>();
        return label;
    }

    // A bar with a filled foreground and a "current/max" text.
    AnimatedProgressBar& Bar(const std::string& name, engine::Transform& parent) {
        engine::RectTransform& element = Element(name, parent, {0, 0, 600, 40});
        auto& bar = element.gameObject().AddComponent<AnimatedProgressBar>();
        engine::RectTransform& fill = Element(name + "Fill", element.transform(), {0, 0, 600, 40});
        bar.foreground = &fill.gameObject().AddComponent<engine::Image>();
        bar.foreground->SetType(engine::Image::Type::Filled);
        bar.SetHitAnimationModuleActive(false);
        bar.textBox.gameObject = &Label(name + "Text", element.transform()).gameObject();
        return bar;
    }

    // Goes through the bar's text reference to the box behind it; a bar with no text box gives an
    // empty string.
    static std::string Text(const AnimatedProgressBar& bar) {
        auto textBox = bar.textBox;
        return textBox.type() != nullptr ? textBox.type()->text() : "";
    }

    // With the defaults the event carries a null origin, a null target and an empty value; `extra`
    // is moved into the new parameter object.
    void Raise(std::string_view eventName, engine::GameObject* origin = nullptr, engine::GameObject* target = nullptr,
               BoxedValue extra = {}) {
        EventManager::TriggerEvent(eventName, EventParam::NewInstance(origin, target, std::move(extra)));
    }

    LevelController* level = nullptr;
    PlayerCharacter* hero = nullptr;
    LevelHUDController* hud = nullptr;
};

}  // namespace gloam::testing
