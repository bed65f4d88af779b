#include "Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "game/world/IInteractable.h"
#include "game/world/JumpRegion.h"

namespace gloam {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using Kind = AutopilotSight::Kind;

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
// Enemies this near are fought before anything else; pickups and breakables this near are taken on the way.
constexpr float kEngageRange = 14.0f;
constexpr float kPickupRange = 10.0f;
constexpr float kBreakableRange = 10.0f;
constexpr float kKeepOnRange = 5.0f;
// The swords reach 2.5 m; close in a little nearer so a step back does not leave the target out of reach.
constexpr float kStrikeRange = 1.9f;
// Close enough to a feature to stand in it.
constexpr float kFeatureReach = 1.0f;
constexpr float kSwordReach = 2.5f;
constexpr float kTouchStrikeRange = 2.3f;
// Swings by touch that hurt nothing for this long miss the target (one pushed against a wall at the sword's
// reach): the hero steps in instead of standing.
constexpr float kMissingSwingsSeconds = 2.0f;
// The hero stands this near an edge of the navigation mesh when it walks into it.
constexpr float kEdgeReached = 0.3f;
constexpr float kFacingDegrees = 40.0f;
// The gun reaches 12 m; enemies between the sword's reach and this are shot at, as they come or stand.
constexpr float kShootRange = 9.0f;
// An enemy that only shoots is shot at from the gun's reach: walking in under its fire gets the hero knocked back.
constexpr float kShooterShootRange = 12.0f;
constexpr float kShootFacingDegrees = 12.0f;
constexpr float kShootSeconds = 4.0f;
// A shot's line to a shooter runs this high, and walls and crates stand in the default layer.
constexpr float kShotHeight = 1.0f;
constexpr int kWallLayers = 1 << 0;
// Hurt this much, the hero goes for the pickups it sees before the enemies that are not on it.
constexpr float kHurtHealth = 0.6f;
constexpr float kHurtPickupRange = 25.0f;
// Hurt this much with nothing left to fight, the hero takes the pickups this near before it leaves the level.
constexpr float kTopUpHealth = 0.9f;
constexpr float kTopUpRange = 60.0f;
constexpr float kCloseRange = 3.0f;
// Hurt this much, the hero keeps this far from the enemy it fights, looking this far behind it for a wall.
constexpr float kKiteHealth = 0.35f;
constexpr float kKiteDistance = 4.5f;
constexpr float kKiteStep = 2.0f;
constexpr float kTouchFacingDegrees = 17.0f;
constexpr float kTouchTurnedDegrees = 6.0f;
constexpr float kCornerReached = 0.4f;
constexpr float kReplanSeconds = 0.5f;
// A gate in the way may have opened since.
constexpr float kForgetOutOfReachSeconds = 10.0f;
constexpr float kStuckSeconds = 1.5f;
constexpr float kStuckDistance = 0.5f;
constexpr float kDetourSeconds = 0.5f;
constexpr float kDodgeHealth = 0.4f;
constexpr float kDodgeRange = 2.5f;
constexpr float kDodgePause = 3.5f;
// A shot that will pass this near within this many updates, from this near, is rolled away from.
constexpr float kShotDodgeRange = 6.0f;
constexpr float kShotDodgeMiss = 1.2f;
constexpr float kShotDodgeUpdates = 40.0f;
// An enemy that shoots and charges whoever comes near is fought from beyond this distance, out of its
// charges' reach.
constexpr float kChargerDistance = 6.5f;
// A step out of a shot's way looks this far for a wall.
constexpr float kSidestepProbe = 1.5f;
// The roll's own cooldown is 3 s.
constexpr float kRollCooldown = 3.1f;
constexpr float kScreenPressSeconds = 0.3f;
constexpr float kNavSampleDistance = 2.0f;
// On the joystick the finger rests this far out of its radius; a swipe crosses this share of the screen's width.
constexpr float kFingerReach = 0.9f;
constexpr float kSwipeWidths = 0.34f;
// A press's camera yaw may be this far from the camera's now; a finger rests this many updates (past the
// joystick's 0.1 s swipe test, short of its 0.2 s hold) before it leans.
constexpr float kFingerYawDegrees = 15.0f;
constexpr int kFingerSettleUpdates = 9;
// A leaning finger that has moved the hero less than this a update for this many updates is lifted.
constexpr float kWalkedDistance = 0.005f;
constexpr int kUnheardUpdates = 30;

template <class T>
T& DeviceOf(engine::InputSystem& input) {
    if (T* device = input.GetDevice<T>()) return *device;
    return input.AddDevice<T>();
}

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

const AutopilotSight::Thing* NearestHealer(const AutopilotSight& sight) {
    const AutopilotSight::Thing* nearest = nullptr;
    float best = kEngageRange;
    for (const AutopilotSight::Thing& thing : sight.things) {
        if (thing.kind != Kind::Enemy || !thing.heals) continue;
        float distance = Vector3::Distance(thing.position, sight.heroPosition);
        if (distance > best) continue;
        best = distance;
        nearest = &thing;
    }
    return nearest;
}

}  // namespace

Autopilot::Random::Random(std::uint32_t seed) : state_(0x9E3779B97F4A7C15ull ^ (std::uint64_t(seed) << 1 | 1)) {}

float Autopilot::Random::Value() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<float>(state_ >> 40) / static_cast<float>(1 << 24);
}

int Autopilot::Random::Range(int count) { return std::min(count - 1, static_cast<int>(Value() * count)); }

Autopilot::Autopilot(engine::InputSystem& input, Options options)
    : input_(input), options_(options), random_(options.seed) {
    if (options_.device == Device::Gamepad) {
        gamepad_ = &DeviceOf<engine::Gamepad>(input_);
    } else {
        keyboard_ = &DeviceOf<engine::Keyboard>(input_);
        mouse_ = &DeviceOf<engine::Mouse>(input_);
    }
    // MOBILE levels are played by touch; devices cannot join during an input update.
    touchscreen_ = &DeviceOf<engine::Touchscreen>(input_);
    listener_ = input_.onBeforeUpdate.Add([this] { Act(); });
}

Autopilot::~Autopilot() { input_.onBeforeUpdate.Remove(listener_); }

void Autopilot::Act() {
    // A whole look now and then; in between only what was seen is followed.
    if (--lookIn_ <= 0) {
        sight_ = AutopilotSight::Look();
        lookIn_ = kLookEveryUpdates;
    } else {
        sight_.Refresh();
    }
    const AutopilotSight& sight = sight_;
    NoteFeaturesWalkedInto(sight);
    if (sight.screenKind != lastScreen_) {
        lastScreen_ = sight.screenKind;
        if (onScreen) onScreen(lastScreen_);
    }
    // A player who gave up puts the controller down.
    if (gaveUp_ && !sight.heroPresent) {
        Drive(sight, Vector3::zero(), Button::None);
        return;
    }
    if (sight.screenOpen && FollowMenu(sight)) return;
    if (sight.touchPlay ? sight.screenOpen : static_cast<bool>(sight.focused)) {
        if (sight.touchPlay) {
            TouchScreen(sight);
        } else {
            UseScreen(sight);
        }
        return;
    }
    onScreen_ = false;
    if (!sight.heroPresent && !sight.screenOpen) {
        PressAnyButton(sight);
        return;
    }
    if (sight.levelActive) {
        actChosen_ = false;
        countedActCompleted_ = false;
    }
    if (!sight.heroPresent || !sight.heroAlive || !sight.levelActive || sight.cutscenePlaying) {
        Drive(sight, Vector3::zero(), Button::None);
        return;
    }
    Play(sight);
}

// Moves the focus right a few times, as a player looks through the cards, then submits; a screen still open
// after that goes down to its confirming button and submits again, and one still open after that is tried
// again.
void Autopilot::UseScreen(const AutopilotSight& sight) {
    if (!onScreen_) {
        onScreen_ = true;
        movesLeft_ = random_.Range(3);
        screenStep_ = ScreenStep::Pick;
        pressIn_ = kScreenPressSeconds;
    }
    pressIn_ -= engine::Time::unscaledDeltaTime();
    if (pressIn_ > 0.0f) {
        Drive(sight, Vector3::zero(), Button::None);
        return;
    }
    pressIn_ = kScreenPressSeconds;
    if (movesLeft_ > 0) {
        --movesLeft_;
        Drive(sight, Vector3::zero(), Button::Right);
        return;
    }
    if (screenStep_ == ScreenStep::Down) {
        screenStep_ = ScreenStep::Confirm;
        Drive(sight, Vector3::zero(), Button::Down);
        return;
    }
    if (screenStep_ == ScreenStep::Confirm) {
        screenStep_ = ScreenStep::Pick;
        movesLeft_ = random_.Range(3);
    } else {
        screenStep_ = ScreenStep::Down;
    }
    pressIn_ = 1.0f;
    Drive(sight, Vector3::zero(), Button::Submit);
}

std::string Autopilot::Wanted(const AutopilotSight& sight) {
    const std::string& kind = sight.screenKind;
    if (kind == "MainMenuScreen") return actChosen_ ? "Play" : "SelectMode";
    if (kind == "SelectModeScreen") return actChosen_ ? "Back" : "Adventure";
    if (kind == "SelectActScreen") return actChosen_ ? "Normal" : NextActPanel(sight);
    if (kind == "GameOverMenu") return options_.passive && continued_ ? "GiveUp" : "Continue";
    if (kind == "GameInProgressScreen") return "Continue";
    if (kind == "ActCompletedScreen") {
        if (!countedActCompleted_) ++actsCompleted_;
        countedActCompleted_ = true;
        return "Continue";
    }
    return {};
}

// The acts open one after another: the next to play is the one after as many open panels as acts completed.
std::string Autopilot::NextActPanel(const AutopilotSight& sight) const {
    std::vector<const AutopilotSight::Choice*> open;
    for (const auto& choice : sight.choices) {
        if (choice.name.rfind("Act ", 0) == 0 && !choice.locked) open.push_back(&choice);
    }
    if (open.empty()) return {};
    std::stable_sort(open.begin(), open.end(), [](const auto* a, const auto* b) { return a->at.x < b->at.x; });
    return open[static_cast<std::size_t>(std::min<int>(actsCompleted_, static_cast<int>(open.size()) - 1))]->name;
}

bool Autopilot::FollowMenu(const AutopilotSight& sight) {
    std::string want = Wanted(sight);
    if (want.empty()) return false;
    if (FinishGesture()) return true;
    Lift();
    pressIn_ -= engine::Time::unscaledDeltaTime();
    auto found = std::find_if(sight.choices.begin(), sight.choices.end(), [&](const auto& c) { return c.name == want; });
    if (pressIn_ > 0.0f || found == sight.choices.end()) {
        Drive(sight, Vector3::zero(), Button::None);
        return true;
    }
    pressIn_ = kScreenPressSeconds;
    PressChoice(sight, *found, want);
    return true;
}

// By touch the button is tapped; otherwise the focus is moved toward it and it is submitted.
void Autopilot::PressChoice(const AutopilotSight& sight, const AutopilotSight::Choice& choice, const std::string& want) {
    bool pressing = sight.touchPlay || sight.focused.Get() == choice.object.Get();
    if (pressing) {
        if (want.rfind("Act ", 0) == 0) actChosen_ = true;
        if (sight.screenKind == "GameOverMenu") (want == "GiveUp" ? gaveUp_ : continued_) = true;
        // A pressed button takes a moment to act; a second press would act twice.
        pressIn_ = 1.0f;
    }
    if (sight.touchPlay) {
        Tap(choice.at);
        return;
    }
    if (pressing) {
        Drive(sight, Vector3::zero(), Button::Submit);
        return;
    }
    if (!sight.focused) {
        Drive(sight, Vector3::zero(), Button::Down);
        return;
    }
    Vector2 to = choice.at - sight.focusedAt;
    Button move = std::abs(to.x) > std::abs(to.y) ? (to.x > 0 ? Button::Right : Button::Left)
                                                  : (to.y > 0 ? Button::Up : Button::Down);
    Drive(sight, Vector3::zero(), move);
}

void Autopilot::PressAnyButton(const AutopilotSight& sight) {
    pressIn_ -= engine::Time::unscaledDeltaTime();
    if (pressIn_ > 0.0f || held_ == Button::Submit) {
        Drive(sight, Vector3::zero(), Button::None);
        return;
    }
    pressIn_ = 1.0f;
    Drive(sight, Vector3::zero(), Button::Submit);
}

// On a touchscreen a player taps one of the screen's buttons (a card, then Select), a while apart.
void Autopilot::TouchScreen(const AutopilotSight& sight) {
    if (FinishGesture()) return;
    Lift();
    if (!onScreen_) {
        onScreen_ = true;
        pressIn_ = kScreenPressSeconds;
    }
    pressIn_ -= engine::Time::unscaledDeltaTime();
    if (pressIn_ > 0.0f || sight.buttons.empty()) return;
    pressIn_ = kScreenPressSeconds + random_.Value();
    Tap(sight.buttons[static_cast<std::size_t>(random_.Range(static_cast<int>(sight.buttons.size())))]);
}

void Autopilot::Play(const AutopilotSight& sight) {
    const float frame = engine::Time::deltaTime();
    strikeIn_ -= frame;
    dodgeIn_ -= frame;
    Objective next = Choose(sight);
    if (!next.present) {
        Drive(sight, Vector3::zero(), Button::None);
        return;
    }
    if (next.object.Get() != objective_.object.Get()) {
        replanIn_ = 0.0f;
        swingingFor_ = 0.0f;
        healthSwungAt_ = next.health;
    }
    objective_ = next;
    if (DodgeShot(sight) || TryDodge(sight)) return;
    bool fighting = objective_.kind == Kind::Enemy || objective_.kind == Kind::Breakable;
    float distance = Vector3::Distance(Flat(sight.heroPosition), Flat(objective_.position));
    // By touch the hero swings by itself while it stands, and a finger on the joystick would cut the swing
    // short; a target knocked back a little is still in the sword's reach.
    if (sight.touchPlay && sight.heroAttacking && fighting && distance <= kSwordReach && !SwingsMiss(frame)) {
        Drive(sight, Vector3::zero(), Button::None);
        return;
    }
    if (Kite(sight, distance) || KeepAway(sight, distance)) return;
    // By touch the bot never steps back, and the hero picks its sword for a target within its reach.
    const float strikeRange = sight.touchPlay ? kTouchStrikeRange : kStrikeRange;
    if (fighting && (distance <= strikeRange || AtEdgeInReach(sight, distance))) {
        Strike(sight);
        return;
    }
    if (objective_.kind == Kind::Enemy && Shoot(sight, distance)) return;
    if (objective_.kind == Kind::Feature && UseFeature(sight, distance)) return;
    Approach(sight, objective_.position, frame);
}

// Enemies near enough to matter first (one on the hero, then a healer), then what lies on the way, then the
// next checkpoint or encounter, the enemies left anywhere, and the level's end.
Autopilot::Objective Autopilot::Choose(const AutopilotSight& sight) const {
    auto pick = [](const AutopilotSight::Thing* thing) {
        if (thing == nullptr) return Objective{};
        const bool gun = thing->shooter || thing->charger;
        return Objective{thing->kind, thing->object, thing->position, true, thing->health, gun, thing->charger};
    };
    if (options_.passive) return pick(sight.Nearest(Kind::Enemy, INFINITY));
    if (sight.heroHealth < kHurtHealth && sight.Nearest(Kind::Enemy, kCloseRange) == nullptr) {
        if (const auto* pickup = NearestOnTheWay(sight, Kind::Pickup, kHurtPickupRange)) return pick(pickup);
    }
    // A healer undoes the rest of the fight, so it goes first unless something is already on the hero.
    if (const auto* enemy = sight.Nearest(Kind::Enemy, kCloseRange)) return pick(enemy);
    if (const auto* healer = NearestHealer(sight)) return pick(healer);
    if (const auto* enemy = sight.Nearest(Kind::Enemy, kEngageRange)) return pick(enemy);
    if (const auto* pickup = NearestOnTheWay(sight, Kind::Pickup, kPickupRange)) return pick(pickup);
    if (const auto* breakable = NearestOnTheWay(sight, Kind::Breakable, kBreakableRange)) return pick(breakable);
    const AutopilotSight::Thing* feature = nullptr;
    for (const AutopilotSight::Thing& thing : sight.things) {
        if (thing.kind != Kind::Feature || Met(thing.object)) continue;
        if (feature == nullptr || Vector3::Distance(thing.position, sight.heroPosition) <
                                      Vector3::Distance(feature->position, sight.heroPosition)) {
            feature = &thing;
        }
    }
    if (feature != nullptr) return pick(feature);
    if (const auto* waypoint = sight.Nearest({Kind::Checkpoint, Kind::Encounter}, INFINITY)) return pick(waypoint);
    if (const auto* enemy = sight.Nearest(Kind::Enemy, INFINITY)) return pick(enemy);
    // Hurt with nothing left to fight, the hero takes what lies about before it leaves: the next level starts
    // with the hit points this one ends with.
    if (sight.heroHealth < kTopUpHealth) {
        if (const auto* pickup = NearestOnTheWay(sight, Kind::Pickup, kTopUpRange)) return pick(pickup);
    }
    return pick(sight.Nearest(Kind::Exit, INFINITY));
}

void Autopilot::Strike(const AutopilotSight& sight) {
    if (options_.passive) {
        Drive(sight, Vector3::zero(), Button::None);
        return;
    }
    Vector3 toTarget = Flat(objective_.position - sight.heroPosition);
    // Turn toward the target with a nudge of the stick, then swing; by touch the hero swings by itself
    // once it stands facing its focus.
    // A finger already turning the hero turns it on to well within the hero's 20 degrees.
    const float facing = !sight.touchPlay ? kFacingDegrees : finger_ != 0 ? kTouchTurnedDegrees : kTouchFacingDegrees;
    if (Vector3::Angle(Flat(sight.heroForward), toTarget) > facing) {
        Drive(sight, toTarget.normalized() * 0.5f, Button::None);
        return;
    }
    if (strikeIn_ > 0.0f) {
        Drive(sight, Vector3::zero(), Button::None);
        return;
    }
    strikeIn_ = 0.05f + 0.1f * random_.Value();
    Drive(sight, Vector3::zero(), Button::Melee);
}

const AutopilotSight::Thing* Autopilot::NearestOnTheWay(const AutopilotSight& sight, Kind kind, float range) const {
    auto outOfReach = [this](const AutopilotSight::Thing& thing) {
        return std::any_of(outOfReach_.begin(), outOfReach_.end(),
                           [&thing](const engine::Ref<engine::GameObject>& far) { return far.Get() == thing.object.Get(); });
    };
    const AutopilotSight::Thing* nearest = nullptr;
    float best = range;
    for (const AutopilotSight::Thing& thing : sight.things) {
        if (thing.kind != kind || outOfReach(thing)) continue;
        float distance = Vector3::Distance(thing.position, sight.heroPosition);
        // The one being walked to stays chosen a little beyond the range: a path around a wall leads away first.
        if (objective_.kind == kind && thing.object.Get() == objective_.object.Get() && distance <= range + kKeepOnRange) {
            return &thing;
        }
        if (distance > best) continue;
        best = distance;
        nearest = &thing;
    }
    return nearest;
}

bool Autopilot::SwingsMiss(float frameSeconds) {
    if (objective_.health < healthSwungAt_) {
        healthSwungAt_ = objective_.health;
        swingingFor_ = 0.0f;
    }
    swingingFor_ += frameSeconds;
    return swingingFor_ > kMissingSwingsSeconds;
}

// A target beyond an edge the hero cannot cross (one in water) is struck from the edge once the sword reaches it.
bool Autopilot::Met(const engine::Ref<engine::GameObject>& feature) const {
    return std::any_of(featuresMet_.begin(), featuresMet_.end(),
                       [&feature](const engine::Ref<engine::GameObject>& met) { return met.Get() == feature.Get(); });
}

void Autopilot::Meet(engine::GameObject& feature, const char* how) {
    featuresMet_.emplace_back(feature);
    if (options_.tell) options_.tell(how + feature.name);
}

void Autopilot::NoteFeaturesWalkedInto(const AutopilotSight& sight) {
    for (const AutopilotSight::Thing& thing : sight.things) {
        if (thing.kind != Kind::Feature || Met(thing.object)) continue;
        bool seen = std::any_of(featuresSeen_.begin(), featuresSeen_.end(),
                                [&thing](const engine::Ref<engine::Component>& s) { return s.Get() == thing.source.Get(); });
        if (!seen) featuresSeen_.push_back(thing.source);
    }
    std::erase_if(featuresSeen_, [this](const engine::Ref<engine::Component>& source) {
        const auto* region = dynamic_cast<const IInteractable*>(source.Get());
        if (region == nullptr) return true;
        if (region->isInteractable()) return false;
        if (!Met(engine::Ref<engine::GameObject>(source->gameObject()))) Meet(source->gameObject(), "feature met: ");
        return true;
    });
}

// At a jump pad the hero taps (the alternate press) to leap; any other feature is met by walking in.
bool Autopilot::UseFeature(const AutopilotSight& sight, float distance) {
    if (distance > kFeatureReach) return false;
    engine::GameObject* feature = objective_.object.Get();
    if (feature == nullptr) return false;
    const bool pad = feature->GetComponent<JumpRegion>() != nullptr;
    Meet(*feature, pad ? "jump pad used: " : "feature met: ");
    Drive(sight, Vector3::zero(), pad ? Button::Alternate : Button::None);
    return true;
}

bool Autopilot::AtEdgeInReach(const AutopilotSight& sight, float distance) const {
    if (distance > kSwordReach) return false;
    engine::NavMeshHit edge;
    return engine::NavMesh::Raycast(sight.heroPosition, objective_.position, edge, engine::NavMesh::AllAreas) &&
           edge.distance < kEdgeReached;
}

// Stands and fires at an enemy in reach that nothing stands between, turning to it first.
bool Autopilot::Shoot(const AutopilotSight& sight, float distance) {
    // A target whose bar the shots have not moved for a while is fought with the sword instead, as a player
    // would.
    if (shootingAt_.Get() != objective_.object.Get() || objective_.health < shotHealth_) {
        shootingAt_ = objective_.object;
        shotHealth_ = objective_.health;
        shootingFor_ = 0.0f;
    }
    // A rocket lands on the focus, which the hero keeps only well within the gun's reach; by touch the hero
    // shoots by itself only at its focus too.
    const bool focusOnly = sight.heroLobs || sight.touchPlay;
    const float range = objective_.shooter && !focusOnly ? kShooterShootRange : kShootRange;
    if (options_.passive || distance > range || shootingFor_ > kShootSeconds) return false;
    // Rockets miss what runs about, so they are kept for what stands and shoots.
    if (sight.heroLobs && !sight.touchPlay && !objective_.shooter) return false;
    shootingFor_ += engine::Time::deltaTime();
    if (!ClearShot(sight.heroPosition, objective_)) return false;
    Vector3 toTarget = Flat(objective_.position - sight.heroPosition);
    if (Vector3::Angle(Flat(sight.heroForward), toTarget) > kShootFacingDegrees) {
        Drive(sight, toTarget.normalized() * 0.3f, Button::None);
        return true;
    }
    Drive(sight, Vector3::zero(), Button::Ranged);
    return true;
}

// A shooter is fought with the gun wherever no wall or crate (the default layer) stands between, even
// across the hollow the navigation mesh leaves around it while it stands or over water; closing in under its
// fire only gets the hero knocked back. Others are shot at along the mesh, as they come.
bool Autopilot::ClearShot(Vector3 from, const Objective& target) {
    if (!target.shooter) {
        engine::NavMeshHit blocked;
        return !engine::NavMesh::Raycast(from, target.position, blocked, engine::NavMesh::AllAreas);
    }
    const Vector3 lift = Vector3::up() * kShotHeight;
    return !engine::Physics::Linecast(from + lift, target.position + lift, kWallLayers,
                                      engine::QueryTriggerInteraction::Ignore);
}

// Badly hurt and playing by touch, the hero steps back out of an enemy's reach, where standing it shoots by
// itself, while the shots seem to tell and no wall stands behind. (With buttons, standing and fighting fares
// better.)
bool Autopilot::Kite(const AutopilotSight& sight, float distance) {
    if (!sight.touchPlay || options_.passive || objective_.kind != Kind::Enemy) return false;
    if (sight.heroHealth >= kKiteHealth) return false;
    if (distance >= kKiteDistance) return false;
    if (ShotsStoppedTelling()) return false;
    return StepBack(sight);
}

// An enemy that shoots and charges whoever comes near is fought with the gun from beyond its charges' reach: the
// hero steps back from it while no wall stands behind, and fights where it stands once one does.
bool Autopilot::KeepAway(const AutopilotSight& sight, float distance) {
    if (options_.passive || objective_.kind != Kind::Enemy || distance >= kChargerDistance) return false;
    if (!objective_.charger) return false;
    // Shots that stopped telling leave the sword.
    if (ShotsStoppedTelling()) return false;
    return StepBack(sight);
}

bool Autopilot::ShotsStoppedTelling() const {
    return shootingAt_.Get() == objective_.object.Get() && shootingFor_ > kShootSeconds;
}

bool Autopilot::StepBack(const AutopilotSight& sight) {
    Vector3 away = Flat(sight.heroPosition - objective_.position);
    if (away.sqrMagnitude() < 1e-4f) return false;
    away = away.normalized();
    engine::NavMeshHit wall;
    if (engine::NavMesh::Raycast(sight.heroPosition, sight.heroPosition + away * kKiteStep, wall,
                                 engine::NavMesh::AllAreas)) {
        return false;
    }
    Drive(sight, away, Button::None);
    return true;
}

// Hurt and crowded: roll away from the nearest enemy now and then.
bool Autopilot::TryDodge(const AutopilotSight& sight) {
    if (options_.passive || dodgeIn_ > 0.0f || sight.heroHealth > kDodgeHealth) return false;
    const auto* enemy = sight.Nearest(Kind::Enemy, kDodgeRange);
    if (enemy == nullptr) return false;
    dodgeIn_ = kDodgePause + random_.Value();
    if (random_.Value() < 0.5f) return false;
    Vector3 away = Flat(sight.heroPosition - enemy->position);
    if (away.sqrMagnitude() < 1e-4f) away = Vector3::back();
    Drive(sight, away.normalized(), Button::Dodge);
    return true;
}

// The shot flying at the hero that arrives first: roll out of its path, or step out of it while the roll is
// not ready, the way fewest shots fly at, so a fan is left through a gap instead of into the next shot.
bool Autopilot::DodgeShot(const AutopilotSight& sight) {
    if (options_.passive) return false;
    // The shot that arrives first.
    const AutopilotSight::Thing* first = nullptr;
    Vector3 firstMiss;
    float soonest = INFINITY;
    for (const AutopilotSight::Thing& shot : sight.things) {
        Vector3 miss;
        if (!Threatens(shot, sight.heroPosition, miss)) continue;
        const Vector3 step = Flat(shot.moved);
        const float updates = Vector3::Dot(Flat(sight.heroPosition - shot.position), step) / step.sqrMagnitude();
        if (updates >= soonest) continue;
        soonest = updates;
        first = &shot;
        firstMiss = miss;
    }
    if (first == nullptr) return false;
    const Vector3 step = Flat(first->moved);
    Vector3 side = (firstMiss.sqrMagnitude() > 1e-4f ? firstMiss : Vector3(step.z, 0.0f, -step.x)).normalized();
    side = ClearestSide(sight, side);
    if (dodgeIn_ > 0.0f) {
        Drive(sight, OpenSide(sight, side), Button::None);
        return true;
    }
    dodgeIn_ = kRollCooldown;
    Drive(sight, side, Button::Dodge);
    return true;
}

// Whether the shot will pass near `at` soon; `miss` is from the nearest point of its path to `at`.
bool Autopilot::Threatens(const AutopilotSight::Thing& shot, Vector3 at, Vector3& miss) {
    if (shot.kind != Kind::Shot) return false;
    Vector3 step = Flat(shot.moved);
    const float stepSqr = step.sqrMagnitude();
    Vector3 toHero = Flat(at - shot.position);
    if (stepSqr < 1e-6f || toHero.magnitude() > kShotDodgeRange) return false;
    const float updates = Vector3::Dot(toHero, step) / stepSqr;
    if (updates <= 0.0f || updates > kShotDodgeUpdates) return false;
    miss = toHero - step * updates;
    return miss.magnitude() <= kShotDodgeMiss;
}

int Autopilot::ShotsAt(const AutopilotSight& sight, Vector3 at) {
    Vector3 miss;
    auto threatens = [&](const AutopilotSight::Thing& shot) { return Threatens(shot, at, miss); };
    return static_cast<int>(std::count_if(sight.things.begin(), sight.things.end(), threatens));
}

// In a fan of shots, of the ways out (the two sides of the shot first, then all round), the one the fewest
// shots fly at, along the navigation mesh.
Vector3 Autopilot::ClearestSide(const AutopilotSight& sight, Vector3 side) {
    Vector3 best = side;
    int fewest = std::numeric_limits<int>::max();
    const Vector3 across(side.z, 0.0f, -side.x);
    for (Vector3 way : {side, -side, (side + across).normalized(), (side - across).normalized(), (-side + across).normalized(),
                        (-side - across).normalized(), across, -across}) {
        const Vector3 to = sight.heroPosition + way * kSidestepProbe;
        engine::NavMeshHit blocked;
        if (engine::NavMesh::Raycast(sight.heroPosition, to, blocked, engine::NavMesh::AllAreas)) continue;
        const int shots = ShotsAt(sight, to);
        if (shots >= fewest) continue;
        fewest = shots;
        best = way;
    }
    return best;
}

// The side to step to, or the other one when a wall stands there.
Vector3 Autopilot::OpenSide(const AutopilotSight& sight, Vector3 side) const {
    engine::NavMeshHit blocked;
    Vector3 to = sight.heroPosition + side * kSidestepProbe;
    return engine::NavMesh::Raycast(sight.heroPosition, to, blocked, engine::NavMesh::AllAreas) ? -side : side;
}

void Autopilot::Approach(const AutopilotSight& sight, Vector3 target, float frameSeconds) {
    if (detourFor_ > 0.0f) {
        detourFor_ -= frameSeconds;
        Drive(sight, detour_, Button::None);
        return;
    }
    stuckFor_ += frameSeconds;
    if (Vector3::Distance(sight.heroPosition, stuckFrom_) > kStuckDistance) {
        stuckFor_ = 0.0f;
        stuckFrom_ = sight.heroPosition;
    }
    if (stuckFor_ > kStuckSeconds) {
        stuckFor_ = 0.0f;
        float angle = random_.Value() * 360.0f * kDegreesToRadians;
        detour_ = Vector3(std::sin(angle), 0.0f, std::cos(angle));
        detourFor_ = kDetourSeconds;
        replanIn_ = 0.0f;
        Drive(sight, detour_, Button::None);
        return;
    }
    Vector3 toward = Flat(NextCorner(sight, target, frameSeconds) - sight.heroPosition);
    Drive(sight, toward.sqrMagnitude() > 1e-4f ? toward.normalized() : Vector3::zero(), Button::None);
}

// The next corner of a path along the navigation mesh, planned again now and then as things move.
Vector3 Autopilot::NextCorner(const AutopilotSight& sight, Vector3 target, float frameSeconds) {
    replanIn_ -= frameSeconds;
    forgetOutOfReachIn_ -= frameSeconds;
    if (forgetOutOfReachIn_ <= 0.0f) {
        forgetOutOfReachIn_ = kForgetOutOfReachSeconds;
        outOfReach_.clear();
    }
    if (replanIn_ <= 0.0f) {
        replanIn_ = kReplanSeconds;
        path_.clear();
        corner_ = 0;
        engine::NavMeshHit end;
        Vector3 goal = engine::NavMesh::SamplePosition(target, end, kNavSampleDistance, engine::NavMesh::AllAreas)
                           ? end.position
                           : target;
        engine::NavMeshPath path;
        if (engine::NavMesh::CalculatePath(sight.heroPosition, goal, engine::NavMesh::AllAreas, path)) {
            path_ = path.corners();
        }
        const bool onTheWay = objective_.kind == Kind::Pickup || objective_.kind == Kind::Breakable;
        if (onTheWay && path.status() != engine::NavMeshPathStatus::PathComplete) {
            outOfReach_.push_back(objective_.object);
        }
    }
    while (corner_ < path_.size() &&
           Vector3::Distance(Flat(path_[corner_]), Flat(sight.heroPosition)) < kCornerReached) {
        ++corner_;
    }
    return corner_ < path_.size() ? path_[corner_] : target;
}

namespace {

// The handlers turn the stick by the camera's yaw; turn the wanted direction back by it.
Vector2 StickFor(Vector3 direction, float cameraYaw) {
    float a = cameraYaw * kDegreesToRadians;
    float c = std::cos(a);
    float s = std::sin(a);
    return {direction.x * c - direction.z * s, direction.x * s + direction.z * c};
}

}  // namespace

void Autopilot::Drive(const AutopilotSight& sight, Vector3 direction, Button button) {
    if (sight.touchPlay) {
        DriveTouch(sight, direction, button);
        return;
    }
    Vector2 stick = StickFor(direction, sight.cameraYaw);
    if (options_.device == Device::Gamepad) {
        DriveGamepad(stick, button);
        return;
    }
    // The mouse points at the objective, as the player's hand would, so the sword swings that way.
    Vector3 aim = objective_.present ? objective_.position : sight.heroPosition + direction;
    if (engine::Camera* camera = engine::Camera::main()) {
        Vector3 screen = camera->WorldToScreenPoint(aim);
        Vector2 pointer(std::round(screen.x), std::round(screen.y));
        if (pointer.x != pointer_.x || pointer.y != pointer_.y) mouse_->SetPosition(pointer);
        pointer_ = pointer;
    }
    DriveKeyboard(stick, button);
}

void Autopilot::DriveGamepad(Vector2 stick, Button button) {
    if (stick.x != stick_.x || stick.y != stick_.y) gamepad_->SetLeftStick(stick);
    stick_ = stick;
    auto control = [](Button which) -> const char* {
        switch (which) {
            case Button::Melee: return "buttonEast";
            case Button::Ranged: return "buttonSouth";
            case Button::Dodge: return "rightShoulder";
            case Button::Submit: return "buttonSouth";
            case Button::Alternate: return "buttonWest";
            default: return nullptr;
        }
    };
    // A press lasts one update and the release comes with the next one; the gun is held while it fires.
    if (button == Button::Ranged && held_ == Button::Ranged) return;
    const bool dpad = held_ == Button::Right || held_ == Button::Down || held_ == Button::Left || held_ == Button::Up;
    if (dpad) gamepad_->SetDpad(Vector2(0.0f, 0.0f));
    if (const char* name = control(held_)) gamepad_->Release(name);
    if (button == Button::Right) gamepad_->SetDpad(Vector2(1.0f, 0.0f));
    if (button == Button::Down) gamepad_->SetDpad(Vector2(0.0f, -1.0f));
    if (button == Button::Left) gamepad_->SetDpad(Vector2(-1.0f, 0.0f));
    if (button == Button::Up) gamepad_->SetDpad(Vector2(0.0f, 1.0f));
    if (const char* name = control(button)) gamepad_->Press(name);
    held_ = button;
}

// Eight directions on W A S D, the sword on the left mouse button, the roll on Space, screens by the arrow
// keys and Enter.
void Autopilot::DriveKeyboard(Vector2 stick, Button button) {
    const float threshold = 0.38f;
    auto key = [&](const char* name, bool down) {
        if (keyboard_->IsPressed(name) == down) return;
        if (down) {
            keyboard_->Press(name);
        } else {
            keyboard_->Release(name);
        }
    };
    key("w", stick.y > threshold);
    key("s", stick.y < -threshold);
    key("d", stick.x > threshold);
    key("a", stick.x < -threshold);
    stick_ = stick;
    auto release = [&](Button which) {
        if (which == Button::Melee) mouse_->Release("leftButton");
        if (which == Button::Ranged) mouse_->Release("rightButton");
        if (which == Button::Dodge) keyboard_->Release("space");
        if (which == Button::Submit) keyboard_->Release("enter");
        if (which == Button::Right) keyboard_->Release("rightArrow");
        if (which == Button::Down) keyboard_->Release("downArrow");
        if (which == Button::Left) keyboard_->Release("leftArrow");
        if (which == Button::Up) keyboard_->Release("upArrow");
        if (which == Button::Alternate) keyboard_->Release("e");
    };
    auto press = [&](Button which) {
        if (which == Button::Melee) mouse_->Press("leftButton");
        if (which == Button::Ranged) mouse_->Press("rightButton");
        if (which == Button::Dodge) keyboard_->Press("space");
        if (which == Button::Submit) keyboard_->Press("enter");
        if (which == Button::Right) keyboard_->Press("rightArrow");
        if (which == Button::Down) keyboard_->Press("downArrow");
        if (which == Button::Left) keyboard_->Press("leftArrow");
        if (which == Button::Up) keyboard_->Press("upArrow");
        if (which == Button::Alternate) keyboard_->Press("e");
    };
    if (button == Button::Ranged && held_ == Button::Ranged) return;
    release(held_);
    press(button);
    held_ = button;
}

// A finger on the joystick walks; lifted, the hero stands and attacks its focus; a swipe across the left of
// the screen rolls.
void Autopilot::DriveTouch(const AutopilotSight& sight, Vector3 direction, Button button) {
    if (FinishGesture()) return;
    // The joystick keeps the camera's yaw of the moment it was pressed: after the camera turned, press anew.
    if (finger_ != 0 && std::abs(Mathf::DeltaAngle(fingerYaw_, sight.cameraYaw)) > kFingerYawDegrees) Lift();
    const float yaw = finger_ != 0 ? fingerYaw_ : sight.cameraYaw;
    Vector2 stick = StickFor(direction, yaw);
    if (button == Button::Dodge && stick.sqrMagnitude() > 1e-4f) {
        Lift();
        Vector2 swipe = StickFor(direction, sight.cameraYaw).normalized();
        Vector2 middle(engine::Screen::width() * 0.25f, engine::Screen::height() * 0.5f);
        Vector2 half = swipe * (kSwipeWidths * engine::Screen::width() * 0.5f);
        finger_ = nextFinger_++;
        touchscreen_->BeginTouch(finger_, middle - half);
        swipeTo_ = middle + half;
        gesture_ = Gesture::Swipe;
        return;
    }
    if (stick.sqrMagnitude() < 1e-4f || sight.stickRadius <= 0.0f) {
        Lift();
        return;
    }
    // The joystick centres itself on the finger and first tells a swipe from a move: the finger rests where
    // it landed until then, and only then leans the way to go.
    if (finger_ == 0) {
        Vector2 from(std::round(sight.stickCentre.x), std::round(sight.stickCentre.y));
        // A screen still fading out above the joystick would take the touch.
        if (!sight.StickTakesTouchAt(from)) return;
        finger_ = nextFinger_++;
        fingerYaw_ = sight.cameraYaw;
        fingerFrom_ = from;
        fingerReach_ = sight.stickRadius * kFingerReach;
        fingerAt_ = fingerFrom_;
        settleIn_ = kFingerSettleUpdates;
        unheardFor_ = 0;
        touchscreen_->BeginTouch(finger_, fingerFrom_);
        gesture_ = Gesture::Walk;
        return;
    }
    if (--settleIn_ > 0) return;
    // A finger leaning on a joystick that does not carry the hero anywhere is lifted, to press anew.
    unheardFor_ = Vector3::Distance(sight.heroPosition, walkedFrom_) < kWalkedDistance ? unheardFor_ + 1 : 0;
    walkedFrom_ = sight.heroPosition;
    if (unheardFor_ > kUnheardUpdates) {
        Lift();
        return;
    }
    Vector2 at = fingerFrom_ + stick * fingerReach_;
    at = Vector2(std::round(at.x), std::round(at.y));
    if (at.x != fingerAt_.x || at.y != fingerAt_.y) touchscreen_->MoveTouch(finger_, at);
    fingerAt_ = at;
}

bool Autopilot::FinishGesture() {
    switch (gesture_) {
        case Gesture::Swipe:
            touchscreen_->MoveTouch(finger_, swipeTo_);
            gesture_ = Gesture::Tap;
            return true;
        case Gesture::Tap:
            Lift();
            return true;
        default: return false;
    }
}

void Autopilot::Tap(Vector2 at) {
    finger_ = nextFinger_++;
    touchscreen_->BeginTouch(finger_, Vector2(std::round(at.x), std::round(at.y)));
    gesture_ = Gesture::Tap;
}

void Autopilot::Lift() {
    if (finger_ != 0) touchscreen_->EndTouch(finger_);
    finger_ = 0;
    gesture_ = Gesture::None;
}

}  // namespace gloam
