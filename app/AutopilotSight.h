#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Sequencer;
class Component;
class GameObject;
}  // namespace engine

namespace gloam {

class PlayerCharacter;

// What the autopilot sees of the scene, as a player sees the screen: where the hero is and how it fares,
// where enemies, pickups, breakables, checkpoints, encounters still to start and the level's end are, and
// which screen element has the focus. Read only; looking changes nothing in the game.
struct AutopilotSight {
    // Shots are the enemies' projectiles in flight.
    // Features are what a player walks into on the way: a chest it can open, a jump pad, a shop with stock it
    // can pay for, the start of a boulder run.
    enum class Kind { Enemy, Pickup, Breakable, Checkpoint, Encounter, Exit, Shot, Feature };

    struct Thing {
        Kind kind;
        engine::Ref<engine::GameObject> object;
        engine::Vector3 position;
        // What showed it: the character, the breakable, the checkpoint, the encounter, the pickup or the shot.
        engine::Ref<engine::Component> source;
        // How far it moved since the last look, for what flies.
        engine::Vector3 moved;
        // An enemy's share of its hit points left, as its bar shows it.
        float health = 1.0f;
        // An enemy that heals its allies, as a player sees it throw its heals.
        bool heals = false;
        // An enemy that only shoots, as a player sees it keep its distance and fire.
        bool shooter = false;
        // An enemy that shoots from where it stands and charges whoever comes near, as a player sees it.
        bool charger = false;
    };

    bool heroPresent = false;
    bool heroAlive = false;
    // Whether the hero is in the middle of an attack (a swing, a shot).
    bool heroAttacking = false;
    float heroHealth = 0.0f;  // 0 to 1
    // The gun lobs rockets, which land where their target stood when they left.
    bool heroLobs = false;
    engine::Vector3 heroPosition;
    engine::Vector3 heroForward;
    bool levelActive = false;
    // The camera's yaw in degrees: the gamepad's "up" walks this way.
    float cameraYaw = 0.0f;
    // A cutscene is playing: a player puts the controls down and watches.
    bool cutscenePlaying = false;
    // Whether a screen is open, and its focused element; none while playing.
    bool screenOpen = false;
    engine::Ref<engine::GameObject> focused;
    // Play by touch (MOBILE): the on-screen joystick's centre and radius in pixels (radius 0 while it is
    // not shown), and where the open screen's buttons that take a press are.
    bool touchPlay = false;
    engine::Vector2 stickCentre;
    float stickRadius = 0.0f;
    std::vector<engine::Vector2> buttons;
    // The open screen's kind (its class; "VictoryMenu" for the victory screen, which opens outside the stack),
    // and its buttons as a player reads them: name, place on the screen, whether they show locked.
    struct Choice {
        engine::Ref<engine::GameObject> object;
        std::string name;
        engine::Vector2 at;
        bool locked = false;
    };
    std::string screenKind;
    std::vector<Choice> choices;
    engine::Vector2 focusedAt;
    std::vector<Thing> things;

    // Whether a finger put down at `at` now lands on the joystick, not on a screen still fading away above it.
    bool StickTakesTouchAt(engine::Vector2 at) const;

    // A look over the whole scene.
    static AutopilotSight Look();
    // The hero, the camera and the screens again, and where the things of the last whole look are now;
    // those gone, dead, broken, reached or started drop out. Cheap, for the frames between whole looks.
    void Refresh();

    // The nearest thing of one of the kinds within `range` of the hero; nullptr when there is none.
    const Thing* Nearest(std::initializer_list<Kind> kinds, float range) const;
    const Thing* Nearest(Kind kind, float range) const { return Nearest({kind}, range); }

    const engine::GameObject* hero() const;

private:
    void SeeHero();
    void SeeLevel();
    void SeeScreens();
    void SeeVictory();
    void SeeJoystick();
    static bool StillThere(const Thing& thing);

    engine::Ref<PlayerCharacter> hero_;
    engine::Ref<engine::GameObject> stick_;
    engine::Ref<engine::Camera> camera_;
    std::vector<engine::Ref<engine::Sequencer>> cutscenes_;
};

}  // namespace gloam
