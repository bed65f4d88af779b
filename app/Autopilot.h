#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "AutopilotSight.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Gamepad;
class InputSystem;
class Keyboard;
class Mouse;
class Touchscreen;
}  // namespace engine

namespace gloam {

// A bot that plays as a player would: it looks at the scene (AutopilotSight) and acts only through the
// simulated devices, never by calling the game. It walks to the next objective along the navigation mesh,
// fights what is in reach, dodges when hurt, collects pickups and submits the focused screen element after a
// few moves. On PC it plays the gamepad (or keyboard and mouse); on MOBILE it plays the touchscreen: a finger
// on the joystick walks, standing still lets the hero attack its focus, a swipe rolls and screens are tapped. Its choices draw from its own seeded source, so the engine's random sources see the same draws
// as in a run played by hand.
class Autopilot {
public:
    enum class Device { Gamepad, KeyboardAndMouse };

    struct Options {
        std::uint32_t seed = 0;
        Device device = Device::Gamepad;
        // Walks to the enemies and stands among them without fighting or dodging.
        bool passive = false;
        // Told what the bot met on its way (a jump pad used, a shop visited); may be none.
        std::function<void(std::string_view)> tell;
    };

    // Acts at the start of every input update, before the queued device events are applied. Uses the
    // system's first device of each kind it needs, adding one where there is none.
    Autopilot(engine::InputSystem& input, Options options);
    // Told each time the open screen changes kind (empty when none).
    std::function<void(const std::string&)> onScreen;
    // The passive run took Give up on the game-over screen.
    bool gaveUp() const { return gaveUp_; }
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

private:
    // A xorshift generator: the same draws on every platform and standard library.
    class Random {
    public:
        explicit Random(std::uint32_t seed);
        float Value();  // 0 inclusive to 1 exclusive
        int Range(int count);  // 0 to count - 1

    private:
        std::uint64_t state_;
    };

    struct Objective {
        AutopilotSight::Kind kind = AutopilotSight::Kind::Exit;
        engine::Ref<engine::GameObject> object;
        engine::Vector3 position;
        bool present = false;
        float health = 1.0f;
        // Fought with the gun wherever no wall stands between; a charger from beyond its charges' reach.
        bool shooter = false;
        bool charger = false;
    };

    // Features already walked into, never sought again.
    std::vector<engine::Ref<engine::GameObject>> featuresMet_;
    // Features seen still to be met; a region that switched itself off was walked into on the way.
    std::vector<engine::Ref<engine::Component>> featuresSeen_;
    void NoteFeaturesWalkedInto(const AutopilotSight& sight);
    void Meet(engine::GameObject& feature, const char* how);

    bool Met(const engine::Ref<engine::GameObject>& feature) const;
    void Act();
    void Play(const AutopilotSight& sight);
    void UseScreen(const AutopilotSight& sight);
    // The menus and end screens, where the bot goes for one named button; false on any other screen.
    bool FollowMenu(const AutopilotSight& sight);
    std::string Wanted(const AutopilotSight& sight);
    std::string NextActPanel(const AutopilotSight& sight) const;
    void PressChoice(const AutopilotSight& sight, const AutopilotSight::Choice& choice, const std::string& want);
    // The title's "press any button", now and then while nothing else is on the screen.
    void PressAnyButton(const AutopilotSight& sight);
    void TouchScreen(const AutopilotSight& sight);
    Objective Choose(const AutopilotSight& sight) const;
    // The nearest pickup or breakable within the range that the hero can reach, or the one it walks to.
    const AutopilotSight::Thing* NearestOnTheWay(const AutopilotSight& sight, AutopilotSight::Kind kind,
                                                 float range) const;
    void Approach(const AutopilotSight& sight, engine::Vector3 target, float frameSeconds);
    void Strike(const AutopilotSight& sight);
    bool AtEdgeInReach(const AutopilotSight& sight, float distance) const;
    bool SwingsMiss(float frameSeconds);
    // Whether it shoots at the objective this update: an enemy in the gun's reach with a clear line to it.
    bool Shoot(const AutopilotSight& sight, float distance);
    static bool ClearShot(engine::Vector3 from, const Objective& target);
    bool Kite(const AutopilotSight& sight, float distance);
    bool KeepAway(const AutopilotSight& sight, float distance);
    // The hero has shot at the objective for longer than shots take to tell.
    bool ShotsStoppedTelling() const;
    // Drives the hero a step straight away from the objective; false, driving nothing, when it stands on the
    // objective or a wall stands behind.
    bool StepBack(const AutopilotSight& sight);
    bool TryDodge(const AutopilotSight& sight);
    bool DodgeShot(const AutopilotSight& sight);
    static bool Threatens(const AutopilotSight::Thing& shot, engine::Vector3 at, engine::Vector3& miss);
    static int ShotsAt(const AutopilotSight& sight, engine::Vector3 at);
    static engine::Vector3 ClearestSide(const AutopilotSight& sight, engine::Vector3 side);
    engine::Vector3 OpenSide(const AutopilotSight& sight, engine::Vector3 side) const;
    engine::Vector3 NextCorner(const AutopilotSight& sight, engine::Vector3 target, float frameSeconds);
    // Drives the devices: a world direction (or none) and one press of an action button this update.
    enum class Button { None, Melee, Ranged, Dodge, Submit, Right, Down, Left, Up, Alternate };
    // Whether the hero stands at a feature, and what it does there.
    bool UseFeature(const AutopilotSight& sight, float distance);
    void Drive(const AutopilotSight& sight, engine::Vector3 direction, Button button);
    void DriveGamepad(engine::Vector2 stick, Button button);
    void DriveKeyboard(engine::Vector2 stick, Button button);
    void DriveTouch(const AutopilotSight& sight, engine::Vector3 direction, Button button);
    // Touch gestures that take more than one update: a swipe moves the finger far and lifts it, a tap lifts it.
    bool FinishGesture();
    void Tap(engine::Vector2 at);
    void Lift();

    engine::InputSystem& input_;
    Options options_;
    Random random_;
    int listener_ = 0;
    engine::Gamepad* gamepad_ = nullptr;
    engine::Keyboard* keyboard_ = nullptr;
    engine::Mouse* mouse_ = nullptr;
    engine::Touchscreen* touchscreen_ = nullptr;
    // The finger down now (0 when none), where it is, and the gesture it is making.
    enum class Gesture { None, Walk, Swipe, Tap };
    int finger_ = 0;
    int nextFinger_ = 1;
    engine::Vector2 fingerFrom_;
    engine::Vector2 fingerAt_;
    float fingerReach_ = 0.0f;
    float fingerYaw_ = 0.0f;
    int settleIn_ = 0;
    // Updates the leaning finger has not moved the hero, and where the hero stood at the last one.
    int unheardFor_ = 0;
    engine::Vector3 walkedFrom_;
    engine::Vector2 swipeTo_;
    Gesture gesture_ = Gesture::None;

    static constexpr int kLookEveryUpdates = 10;
    AutopilotSight sight_;
    int lookIn_ = 0;
    Objective objective_;
    std::vector<engine::Vector3> path_;
    std::size_t corner_ = 0;
    float replanIn_ = 0.0f;
    // Pickups and breakables the navigation mesh cannot reach now (behind a shut gate), passed over until they are forgotten.
    std::vector<engine::Ref<engine::GameObject>> outOfReach_;
    float forgetOutOfReachIn_ = 0.0f;
    float strikeIn_ = 0.0f;
    // How long the hero has swung at the objective since it last lost health, and that health.
    float swingingFor_ = 0.0f;
    float healthSwungAt_ = 1.0f;
    // The target being shot at, its health when a shot last told, and how long since.
    engine::Ref<engine::GameObject> shootingAt_;
    float shotHealth_ = 1.0f;
    float shootingFor_ = 0.0f;
    float dodgeIn_ = 0.0f;
    // Stuck: how long the hero has been meant to walk without getting anywhere, and a detour's direction.
    float stuckFor_ = 0.0f;
    engine::Vector3 stuckFrom_;
    float detourFor_ = 0.0f;
    engine::Vector3 detour_;
    // Screens: whether one has the focus, the moves left before submitting, and a pause between presses.
    // A submit that leaves the screen open only picked (an upgrade card): down to the button below confirms.
    enum class ScreenStep { Pick, Down, Confirm };
    bool onScreen_ = false;
    int movesLeft_ = 0;
    ScreenStep screenStep_ = ScreenStep::Pick;
    float pressIn_ = 0.0f;
    // What the devices hold now, so an unchanged control is not set again.
    engine::Vector2 stick_;
    engine::Vector2 pointer_;
    // The run through the menus: whether this visit picked its act, how many acts it completed, whether the
    // act-completed screen of this visit was counted, and the passive run's Continue and Give up.
    bool actChosen_ = false;
    int actsCompleted_ = 0;
    bool countedActCompleted_ = false;
    bool continued_ = false;
    bool gaveUp_ = false;
    std::string lastScreen_;
    Button held_ = Button::None;
};

}  // namespace gloam
