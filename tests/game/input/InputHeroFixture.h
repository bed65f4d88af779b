#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/CameraParameters.h"
#include "game/hero/UserSpecialAttack.h"
#include "game/input/GameJoystick.h"
#include "game/input/InputManager.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"
#include "game/input/PlayerInputHandler.h"
#include "game/input/PlayerInputHandlerPC.h"
#include "game/input/PlayerSnapMovementInputHandler.h"
#include "tests/game/hero/HeroFixture.h"
#include "tests/support/SimulatedDevices.h"

namespace gloam::testing {

// A special that only counts its starts.
class TestSpecial final : public UserSpecialAttack {
public:
    void PreAttack(AttackTargetingData data) override {
        UserSpecialAttack::PreAttack(data);
        ++starts;
    }
    int starts = 0;
};

// A level as the player meets it: the simulated devices, the input manager with the game's input document,
// a screen-space canvas with the touch joystick tagged "Joystick" in its lower-left 800 x 800 pixels, the
// hero with its three real input handlers (touch, keyboard and gamepad, snap movement) and a special, and
// the camera rig with its pivot and main camera. Tests only touch, press and move the devices.
class InputHeroFixture : public HeroFixture, protected SimulatedDevices {
protected:
    static constexpr float kStickRadius = 100.0f;

    InputHeroFixture() : SimulatedDevices(app()) { JoystickBounceCorrectionProcessor::Initialize(); }

    // The devices' input system, not the hero fixture's scripted handler.
    using SimulatedDevices::input;

    void AddAttacks(engine::Transform& attacks) override {
        special = &engine::GameObject::Create("Special", attacks).AddComponent<TestSpecial>();
        special->AttackID = 1;
        special->energyNeeded = 10.0f;
    }

    void BuildLevel(GameplayType type, std::shared_ptr<CameraParameters> look = std::make_shared<CameraParameters>()) {
        SetGameplayType(type);
        Create("InputManager").AddComponent<InputManager>();
        MakeJoystick();
        hero = &MakeHero();
        hero->targetingModuleGamepad = hero->targetingModuleKeyboard;
        hero->rotationSpeed = 10.0f;
        hero->movementSpeed.baseValue = 5.0f;
        hero->movementSpeed.OnAfterLoad();
        touch = &AddHandler<PlayerInputHandler>("TouchInput");
        pc = &AddHandler<PlayerInputHandlerPC>("PCInput");
        snap = &AddHandler<PlayerSnapMovementInputHandler>("SnapInput");
        hero->mobileInputHandler = SerializableInterface<IPlayerInputHandler>(&touch->gameObject());
        hero->pcInputHandler = SerializableInterface<IPlayerInputHandler>(&pc->gameObject());
        MakeRig(std::move(look));
    }

    template <class T>
    T& AddHandler(std::string name) {
        // Authored switched off: the hero switches on the one of its gameplay type.
        auto& object = engine::GameObject::Create(std::move(name), hero->transform());
        object.SetActive(false);
        auto& handler = object.AddComponent<T>();
        handler.character = hero;
        handler.SetEnabled(false);
        object.SetActive(true);
        return handler;
    }

    void MakeJoystick() {
        auto& canvasObject = Create("Canvas");
        canvasObject.SetLayer(5);
        canvasObject.AddComponent<engine::RectTransform>();
        canvasObject.AddComponent<engine::Canvas>();
        auto& zone = engine::GameObject::Create("Joystick", canvasObject.transform());
        zone.tag = "Joystick";
        auto& zoneRect = zone.AddComponent<engine::RectTransform>();
        zoneRect.anchorMin = zoneRect.anchorMax = zoneRect.pivot = engine::Vector2::zero();
        zoneRect.sizeDelta = {800, 800};
        zone.AddComponent<engine::Image>();
        auto& background = engine::GameObject::Create("Background", zone.transform());
        auto& backgroundRect = background.AddComponent<engine::RectTransform>();
        backgroundRect.anchorMin = backgroundRect.anchorMax = engine::Vector2::zero();
        backgroundRect.anchoredPosition = {200, 200};
        backgroundRect.sizeDelta = {2 * kStickRadius, 2 * kStickRadius};
        auto& handle = engine::GameObject::Create("Handle", background.transform());
        handle.AddComponent<engine::RectTransform>().sizeDelta = {80, 80};
        joystick = &zone.AddComponent<GameJoystick>();
        joystick->backgroundObject = &background;
        joystick->handleObject = &handle;
        Count(joystick->onPointerDown, "down");
        Count(joystick->onPointerUp, "up");
        Count(joystick->onTap, "tap");
        Count(joystick->onHoldStart, "holdStart");
        Count(joystick->onHoldFinish, "holdFinish");
        Count(joystick->onHoldCanceled, "holdCanceled");
        Count(joystick->onEnteredCancelZone, "enterCancel");
        Count(joystick->onExitedCancelZone, "exitCancel");
        joystick->onSwipe.Add([heard = heard_](engine::Vector3 direction) {
            heard->gestures.push_back("swipe");
            heard->swipes.push_back(direction);
        });
    }

    void MakeRig(std::shared_ptr<CameraParameters> look) {
        auto& rigObject = Create("CameraRig");
        auto& pivot = engine::GameObject::Create("Pivot", rigObject.transform());
        auto& cameraObject = engine::GameObject::Create("Main Camera", pivot.transform());
        cameraObject.tag = "MainCamera";
        mainCamera = &cameraObject.AddComponent<engine::Camera>();
        rig = &rigObject.AddComponent<CameraMovement>();
        rig->pivot = &pivot.transform();
        rig->defaultParameters = std::move(look);
    }

    void Count(engine::Notifier<>& notifier, std::string name) {
        notifier.Add([heard = heard_, name] { heard->gestures.push_back(name); });
    }

    int Gestures(const std::string& name) const {
        int count = 0;
        for (const auto& heard : gestures) count += heard == name ? 1 : 0;
        return count;
    }

    // Where the stick's centre sits on the screen after a press at `at`: under the finger.
    static engine::Vector2 Offset(engine::Vector2 at, engine::Vector2 stick) { return at + stick * kStickRadius; }

    TestSpecial* special = nullptr;
    PlayerCharacter* hero = nullptr;
    PlayerInputHandler* touch = nullptr;
    PlayerInputHandlerPC* pc = nullptr;
    PlayerSnapMovementInputHandler* snap = nullptr;
    GameJoystick* joystick = nullptr;
    CameraMovement* rig = nullptr;
    engine::Camera* mainCamera = nullptr;

private:
    // Shared with the joystick's listeners, which the engine may still call while it tears the scene down.
    struct Heard {
        std::vector<std::string> gestures;
        std::vector<engine::Vector3> swipes;
    };
    std::shared_ptr<Heard> heard_ = std::make_shared<Heard>();

protected:
    std::vector<std::string>& gestures = heard_->gestures;
    std::vector<engine::Vector3>& swipes = heard_->swipes;
};

}  // namespace gloam::testing
