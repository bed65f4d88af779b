/*
 * Checks which action maps the input manager keeps live and how it sets the cursor, depending on
 * the scene's build index, the gameplay type and the events of the navigation stack. Load builds a
 * small scene, a frame step lets the manager switch its maps on, and the tests then raise stack
 * events or press simulated devices. Results are read back as the names of the enabled maps and as
 * a log of action phases that is emptied each time it is taken.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/input/Cursor.h"
#include "game/input/InputManager.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"
#include "game/levels/LevelLoader.h"
#include "game/ui/UIFlow.h"
#include "tests/support/InputFixture.h"

namespace {

using engine::InputAction;
using gloam::GameplayType;
using gloam::InputManager;

// Build indices as the manager tells them apart: 1 and 2 come up on the UI map, 3 on the gameplay
// maps.
constexpr int kMobileMenu = 1;
constexpr int kPcMenu = 2;
constexpr int kLevel = 3;

class InputManagerTest : public gloam::testing::InputFixture {
protected:
    // The manager's input document names this processor, so it has to be registered before a scene
    // with a manager is loaded.
    InputManagerTest() { gloam::JoystickBounceCorrectionProcessor::Initialize(); }

    struct SceneSetup {
        GameplayType type = GameplayType::PC;
        bool navigationStack = true;
        bool cursorImages = true;
    };

    // A scene with a loader, optionally a navigation stack, and the input manager, in that order.
    void Load(int buildIndex, SceneSetup setup) {
        LoadScene(buildIndex, "Scene" + std::to_string(buildIndex), [this, setup](engine::Scene&) {
            auto settings = engine::DataAsset::Create<gloam::GeneralGameSettings>();
            settings->GameplayType = setup.type;
            Create("Loader").AddComponent<gloam::LevelLoader>().gameSettings = settings;
            // flow is assigned here alone, so a test that loads a scene without a stack must not
            // use it.
            if (setup.navigationStack) flow = &Create("Flow").AddComponent<gloam::UIFlow>();
            manager = &Create("Input").AddComponent<InputManager>();
            if (!setup.cursorImages) return;
            // The images arrive after the component was added, so tests step a frame before they
            // look at the cursor.
            manager->mainMenuCursorImage = menuCursor;
            manager->gameplayCursorImage = gameplayCursor;
        });
    }

    // Which maps are on, as "UI Gameplay Movement" with the off ones left out.
    std::string LiveMaps() {
        std::string live;
        for (const auto& map : manager->playerInput->asset()->actionMaps()) {
            // A space goes in front of each name but the first, and with no map on the result is
            // empty.
            if (map->enabled()) live += (live.empty() ? "" : " ") + map->name();
        }
        return live;
    }

    // All recorded actions write to one list, which keeps the order across actions as well as
    // within one. The listeners refer to the action and the fixture, so both must exist whenever a
    // phase is reported.
    void Record(InputAction& action) {
        auto note = [this, &action](const InputAction::CallbackContext& c) {
            phases.push_back(action.name() + ":" + engine::ToString(c.phase()));
        };
        action.started.Add(note);
        action.performed.Add(note);
        action.canceled.Add(note);
    }

    // Hands over the log and leaves it empty, so each check sees just the phases since the
    // previous take.
    std::vector<std::string> TakePhases() { return std::exchange(phases, {}); }

    engine::Cursor& cursor() { return engine::Cursor::Current(); }

    // The sizes matter to the tests: the hotspot is expected in the middle of the image, so 32 x
    // 48 gives (16, 24) and the 64 x 64 image below gives (32, 32).
    std::shared_ptr<const engine::Texture2D> menuCursor =
        std::make_shared<engine::Texture2D>(engine::Texture2D{"MenuCursor", 32, 48});
    std::shared_ptr<const engine::Texture2D> gameplayCursor =
        std::make_shared<engine::Texture2D>(engine::Texture2D{"GameplayCursor", 64, 64});
    InputManager* manager = nullptr;
    gloam::UIFlow* flow = nullptr;
    std::vector<std::string> phases;
};

TEST_F(InputManagerTest, TheMainMenusLiveOnTheUIMapAloneAndDoNotHearTheNavigationStack) {
    for (int menu : {kMobileMenu, kPcMenu}) {
        Load(menu, {});
        ASSERT_NE(manager->playerInput, nullptr);
        EXPECT_EQ(LiveMaps(), "") << "no map before the first frame";
        StepFrames(1);
        EXPECT_EQ(LiveMaps(), "UI");
        // In a level this event brings the gameplay maps back. Here it must change nothing, and
        // the empty listener list shows that the manager did not subscribe to the opening event
        // either.
        flow->onLastScreenDeactivated.Invoke();
        EXPECT_EQ(LiveMaps(), "UI");
        EXPECT_EQ(flow->onScreenStartedFlow.size(), 0u);
        EXPECT_EQ(cursor().texture(), menuCursor);
        EXPECT_EQ(cursor().hotspot(), engine::Vector2(16, 24));
    }
}

TEST_F(InputManagerTest, ALevelTradesItsGameplayMapsForTheUIMapWhileScreensAreOpen) {
    Load(kLevel, {});
    StepFrames(1);
    EXPECT_EQ(LiveMaps(), "Gameplay Movement");
    auto gameplay = manager->playerInput->Gameplay();
    Record(gameplay.Ranged());
    Record(manager->playerInput->Movement().Move());
    Record(manager->playerInput->UI().Navigate());
    gamepad.SetLeftStick({0.0f, 1.0f});
    mouse.Press("rightButton");
    // Both controls are held through three frames, yet each phase is logged once, because neither
    // value changes after the first. The bounce filter counts the centre as positive, so a push up
    // is no flip and Move is not held back.
    StepFrames(3);
    EXPECT_EQ(TakePhases(), (std::vector<std::string>{"Ranged:Started", "Ranged:Performed", "Move:Started",
                                                      "Move:Performed"}));

    // A screen opens with the stick and the button still held: the gameplay actions end at once, and the
    // UI map, which checks the controls' state when it comes on, takes the stick next frame.
    flow->onScreenStartedFlow.Invoke(nullptr);
    // Checked without a step in between: the maps switch and the cancels are sent inside the
    // Invoke call.
    EXPECT_EQ(LiveMaps(), "UI");
    EXPECT_EQ(TakePhases(), (std::vector<std::string>{"Ranged:Canceled", "Move:Canceled"}));
    StepFrames(1);
    EXPECT_EQ(TakePhases(), (std::vector<std::string>{"Navigate:Started", "Navigate:Performed"}));

    // The last screen closes: Move picks the held stick up again, Ranged waits for a fresh press.
    flow->onLastScreenDeactivated.Invoke();
    EXPECT_EQ(LiveMaps(), "Gameplay Movement");
    EXPECT_EQ(TakePhases(), (std::vector<std::string>{"Navigate:Canceled"}));
    StepFrames(1);
    EXPECT_EQ(TakePhases(), (std::vector<std::string>{"Move:Started", "Move:Performed"}));
    // The button was down all along, so one frame has to see it released and the next has to see
    // it pressed before Ranged performs again.
    mouse.Release("rightButton");
    StepFrames(1);
    mouse.Press("rightButton");
    StepFrames(1);
    EXPECT_EQ(TakePhases(), (std::vector<std::string>{"Ranged:Started", "Ranged:Performed"}));
    EXPECT_EQ(cursor().texture(), gameplayCursor);
}

TEST_F(InputManagerTest, TheCursorIsHiddenOnMobileAndConfinedOnEveryType) {
    auto sentinel = std::make_shared<engine::Texture2D>(engine::Texture2D{"Left over", 2, 2});
    struct Case {
        int scene;
        SceneSetup setup;
        bool visible;
        const engine::Texture2D* texture;  // MOBILE leaves the image alone
        engine::Vector2 hotspot;
        engine::CursorMode mode;
    };
    // The MOBILE rows expect the sentinel back with its own hotspot and mode. The last row has no
    // images: PC still sets the cursor, so the sentinel gives way to no texture, hotspot (0, 0)
    // and Auto.
    const Case cases[] = {
        {kMobileMenu, {GameplayType::MOBILE, true, true}, false, sentinel.get(), {1, 1}, engine::CursorMode::ForceSoftware},
        {kLevel, {GameplayType::MOBILE, true, true}, false, sentinel.get(), {1, 1}, engine::CursorMode::ForceSoftware},
        {kLevel, {GameplayType::PC, true, true}, true, gameplayCursor.get(), {32, 32}, engine::CursorMode::Auto},
        {kLevel, {GameplayType::PC, true, false}, true, nullptr, {0, 0}, engine::CursorMode::Auto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Visibility and lock start out different from what is expected, so a manager that leaves
        // them alone fails the checks.
        cursor().visible = !c.visible;
        cursor().lockState = engine::CursorLockMode::None;
        cursor().SetCursor(sentinel, {1, 1}, engine::CursorMode::ForceSoftware);
        Load(c.scene, c.setup);
        StepFrames(1);
        EXPECT_EQ(cursor().visible, c.visible);
        EXPECT_EQ(cursor().lockState, engine::CursorLockMode::Confined);
        EXPECT_EQ(cursor().texture().get(), c.texture);
        EXPECT_EQ(cursor().hotspot(), c.hotspot);
        EXPECT_EQ(cursor().mode(), c.mode);
    }
}

TEST_F(InputManagerTest, ALevelWithoutANavigationStackKeepsItsGameplayMapsAndSaysSo) {
    // Without a stack there are no screen events to follow, so the manager stays on the maps a
    // level starts with and logs a warning.
    Load(kLevel, {GameplayType::PC, false, true});
    StepFrames(1);
    EXPECT_EQ(LiveMaps(), "Gameplay Movement");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no navigation stack"));
}

TEST_F(InputManagerTest, ScreenEventsAfterTheManagerIsGoneChangeNothing) {
    Load(kLevel, {});
    StepFrames(1);
    // The stack stays in the scene while the manager goes. The step gives the removal a frame to
    // finish before the events are raised; they must not lead to an error from a listener of the
    // destroyed manager.
    engine::Object::Destroy(manager->gameObject());
    StepFrames(1);
    flow->onScreenStartedFlow.Invoke(nullptr);
    flow->onLastScreenDeactivated.Invoke();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
