#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/InputDevices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraMovement.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/input/GameJoystick.h"
#include "game/input/InputManager.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"
#include "game/input/PlayerInputHandler.h"
#include "game/input/PlayerInputHandlerPC.h"
#include "game/input/PlayerSnapMovementInputHandler.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A level's input side: the devices and the game's input document, the touch joystick on its canvas, the hero
// with all three input handlers switched on, and the camera rig. A finger holds the stick, the gamepad stick
// and a key change every frame.
struct Level : bench::InputDevices {
    gloam::PlayerInputHandler* touch = nullptr;
    gloam::PlayerInputHandlerPC* pc = nullptr;
    gloam::PlayerSnapMovementInputHandler* snap = nullptr;
    gloam::CameraMovement* rig = nullptr;
    float x = 0.0f;
    bool down = false;

    Level() {
        gloam::JoystickBounceCorrectionProcessor::Initialize();
        GameObject::Create("EventManager").AddComponent<gloam::EventManager>();
        GameObject::Create("InputManager").AddComponent<gloam::InputManager>();
        MakeJoystick();
        GameObject& hero = GameObject::Create("Hero");
        hero.tag = "Player";
        auto& character = hero.AddComponent<gloam::PlayerCharacter>();
        character.movementSpeed.baseValue = 5.0f;
        character.movementSpeed.OnAfterLoad();
        character.rotationSpeed = 10.0f;
        touch = &GameObject::Create("TouchInput", hero.transform()).AddComponent<gloam::PlayerInputHandler>();
        pc = &GameObject::Create("PCInput", hero.transform()).AddComponent<gloam::PlayerInputHandlerPC>();
        snap = &GameObject::Create("SnapInput", hero.transform()).AddComponent<gloam::PlayerSnapMovementInputHandler>();
        snap->Init(true, false, false, true, true, true);
        snap->fixedRotationSnapPoints = std::pair(Vector3(0, 0, 5), Vector3(0, 0, -5));
        for (gloam::PlayerInputHandler* handler : {touch, static_cast<gloam::PlayerInputHandler*>(pc),
                                                    static_cast<gloam::PlayerInputHandler*>(snap)}) {
            handler->character = &character;
        }
        MakeRig();
        touchscreen.BeginTouch(1, {400, 400});
        for (int i = 0; i < 20; ++i) app.Tick();
        touchscreen.MoveTouch(1, {460, 430});
        app.Tick();
    }

    void MakeJoystick() {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        GameObject& zone = GameObject::Create("Joystick", canvas.transform());
        auto& zoneRect = zone.AddComponent<engine::RectTransform>();
        zoneRect.anchorMin = zoneRect.anchorMax = zoneRect.pivot = Vector2::zero();
        zoneRect.sizeDelta = {800, 800};
        zone.AddComponent<engine::Image>();
        GameObject& background = GameObject::Create("Background", zone.transform());
        auto& backgroundRect = background.AddComponent<engine::RectTransform>();
        backgroundRect.anchorMin = backgroundRect.anchorMax = Vector2::zero();
        backgroundRect.sizeDelta = {200, 200};
        GameObject& handle = GameObject::Create("Handle", background.transform());
        handle.AddComponent<engine::RectTransform>();
        auto& joystick = zone.AddComponent<gloam::GameJoystick>();
        joystick.backgroundObject = &background;
        joystick.handleObject = &handle;
    }

    void MakeRig() {
        GameObject& rigObject = GameObject::Create("CameraRig");
        GameObject& pivot = GameObject::Create("Pivot", rigObject.transform());
        GameObject& camera = GameObject::Create("Main Camera", pivot.transform());
        camera.tag = "MainCamera";
        camera.AddComponent<engine::Camera>();
        rig = &rigObject.AddComponent<gloam::CameraMovement>();
        rig->pivot = &pivot.transform();
        rig->defaultParameters = std::make_shared<gloam::CameraParameters>();
    }

    void ChangeDevices() {
        x = x > 0.9f ? -0.9f : x + 0.05f;
        gamepad.SetLeftStick({x, 0.3f});
        touchscreen.MoveTouch(1, {400 + 60 * x, 430});
        down = !down;
        if (down) {
            keyboard.Press("w");
        } else {
            keyboard.Release("w");
        }
    }
};

// The input system's own frame: events applied, every action of the live maps read, pointer events sent.
void BM_InputSystemFrame(benchmark::State& state) {
    Level level;
    for (auto _ : state) {
        level.ChangeDevices();
        level.input.Update();
    }
}
BENCHMARK(BM_InputSystemFrame);

// The step the game adds on top, with the devices held where the last frame left them: pointer events to the
// joystick, the three hero handlers' steps and the camera rig's late step. Compare it with the frame above.
void BM_HandlersAndRigStep(benchmark::State& state) {
    Level level;
    engine::EventSystem& events = engine::EventSystem::Current();
    for (auto _ : state) {
        events.Update();
        level.touch->Update();
        level.pc->Update();
        level.snap->Update();
        level.rig->LateUpdate();
    }
}
BENCHMARK(BM_HandlersAndRigStep);

}  // namespace
