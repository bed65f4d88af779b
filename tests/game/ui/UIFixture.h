/*
 * Builds a level scene with a navigation stack, an input manager and a canvas, and gives tests
 * pointers to them. LoadLevel has to run before the helpers that make screens, record events or
 * list input maps, because they dereference those pointers. Screens are built inactive under the
 * canvas, and a test shows and hides them through the stack or directly. Stack events collect as
 * text in one shared list, which is emptied each time it is read.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/FadeCanvasGroupTween.h"
#include "game/input/InputManager.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"
#include "game/levels/LevelLoader.h"
#include "game/ui/UIFlow.h"
#include "game/ui/UIScreen.h"
#include "tests/support/InputFixture.h"

namespace gloam::testing {

// A level scene with a canvas, the navigation stack and the input manager, and helpers to make screens
// that fade in and out by real-time tweens.
class UIFixture : public InputFixture {
protected:
    static constexpr int kLevel = 3;

    // Both constructors initialise the processor, so it is done before a test can load a scene.
    UIFixture() { JoystickBounceCorrectionProcessor::Initialize(); }
    explicit UIFixture(std::string contentPath) : InputFixture(std::move(contentPath)) {
        JoystickBounceCorrectionProcessor::Initialize();
    }

    // The extra callback runs while the scene is being built, after flow, input and canvas are
    // set. It can therefore call Element or MakeScreen, and its objects exist before the first
    // frame is stepped.
    void LoadLevel(GameplayType type = GameplayType::PC, std::function<void()> extra = nullptr) {
        LoadScene(kLevel, "Level", [this, type, extra](engine::Scene&) {
            auto settings = engine::DataAsset::Create<GeneralGameSettings>();
            settings->GameplayType = type;
            Create("Loader").AddComponent<LevelLoader>().gameSettings = settings;
            flow = &Create("Flow").AddComponent<UIFlow>();
            input = &Create("Input").AddComponent<InputManager>();
            canvas = &Create("Canvas").AddComponent<engine::Canvas>();
            if (extra) extra();
        });
        // The pointer rests in the far corner of the 1920 x 1080 area, away from the 100 x 100
        // screen parts at the origin.
        mouse.SetPosition({1919, 1079});
        StepFrames(1);
    }

    // Both delays are zero, so a tween lasts exactly its duration in seconds. Unscaled time is the
    // default, which lets tweens run on while the time scale is 0.
    static std::shared_ptr<EaseCSS> Style(float duration, bool unscaled = true) {
        auto css = engine::DataAsset::Create<EaseCSS>();
        css->duration = AmountFloatVar(duration);
        css->delay = AmountFloatVar(0.0f);
        css->delayBeforeAnimation = AmountFloatVar(0.0f);
        css->useUnscaledDeltaTime = unscaled;
        return css;
    }

    // Anchors and pivot all sit at the parent's lower-left corner, so rect is an offset from that
    // corner plus an absolute size: {860, 40, 200, 80} spans x from 860 to 1060.
    engine::RectTransform& Element(const std::string& name, engine::Transform& parent, engine::Rect rect) {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        auto& element = object.AddComponent<engine::RectTransform>();
        element.anchorMin = element.anchorMax = element.pivot = {0, 0};
        element.anchoredPosition = rect.position();
        element.sizeDelta = rect.size();
        return element;
    }

    // A full-screen screen with one fade tween of `seconds` per named part, made inactive.
    UIScreen& MakeScreen(const std::string& name, std::vector<float> tweenSeconds = {0.3f}) {
        engine::RectTransform& root = Element(name, canvas->transform(), {0, 0, 1920, 1080});
        root.gameObject().AddComponent<engine::Image>();
        auto& screen = root.gameObject().AddComponent<UIScreen>();
        // Child order and tween order match, so GetChild(i) is the part faded by tweens[i]. An
        // empty list gives a screen without tweens.
        for (std::size_t i = 0; i < tweenSeconds.size(); ++i) {
            engine::RectTransform& part = Element(name + "Part" + std::to_string(i), root.transform(), {0, 0, 100, 100});
            auto& group = part.gameObject().AddComponent<engine::CanvasGroup>();
            auto& fade = part.gameObject().AddComponent<FadeCanvasGroupTween>();
            fade.canvasGroup = &group;
            fade.css = Style(tweenSeconds[i]);
            screen.tweens.emplace_back(&fade);
        }
        root.gameObject().SetActive(false);
        return screen;
    }

    // Writes the stack's events as "showed A", "hidden A", "started A", "last", with "none" for no screen.
    void RecordFlow() {
        auto name = [](IScreen* screen) {
            // A cast across to Component, since the stack reports screens only as IScreen. A null
            // screen stays null through the cast and becomes "none".
            auto* component = dynamic_cast<engine::Component*>(screen);
            return component ? component->name() : std::string("none");
        };
        flow->onScreenShowed.Add([this, name](IScreen* s) { events.push_back("showed " + name(s)); });
        flow->onScreenHidden.Add([this, name](IScreen* s) { events.push_back("hidden " + name(s)); });
        flow->onScreenStartedFlow.Add([this, name](IScreen* s) { events.push_back("started " + name(s)); });
        flow->onLastScreenDeactivated.Add([this] { events.push_back("last"); });
    }

    // Leaves the list empty, so each check sees only the events raised since the previous one.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    // Joins the enabled maps' names with single spaces in the asset's order, as in "Gameplay
    // Movement"; the result is empty if none is enabled.
    std::string LiveMaps() {
        std::string live;
        for (const auto& map : input->playerInput->asset()->actionMaps()) {
            if (map->enabled()) live += (live.empty() ? "" : " ") + map->name();
        }
        return live;
    }

    // Not owned here, and null until LoadLevel has built the scene.
    UIFlow* flow = nullptr;
    InputManager* input = nullptr;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> events;
};

}  // namespace gloam::testing
