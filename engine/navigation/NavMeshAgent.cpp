/*
 * Moves a game object over a navigation mesh along a Detour path corridor. Ready runs before mesh
 * work and brings the agent in line with outside changes: a moved transform, a replaced mesh or a
 * rebuilt tile. A frame goes in order: Advance plans a step, Body reports where it would lead,
 * Nudge adds separation, and FinishFrame moves, turns and measures the velocity. The corridor,
 * position_ and the transform must agree, so placement and movement update all three together.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourPathCorridor.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/navigation/DetourInterop.h"
#include "engine/navigation/NavMeshArguments.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshQuery.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

namespace {

constexpr int kMaxCorners = 32;
// Steering looks a few corners ahead; past them the rest of the way counts as a straight line.
constexpr int kSteeringCorners = 4;
// A transform moved further than this by someone else counts as a teleport.
constexpr float kResyncDistance = 1e-3f;
// Compared with the distance left to the stopping point, in world units.
constexpr float kArrived = 1e-4f;
// Below this speed the heading is too weak to turn by.
constexpr float kTurnSpeed = 1e-3f;
// Cosine of the angle under which a turn is not worth making (about a quarter of a degree).
constexpr float kFacing = 0.99999f;

Vector3 Planar(Vector3 v) { return {v.x, 0.0f, v.z}; }

// The next stretch of the path: where to head for and how far it is to the end.
struct PathAhead {
    Vector3 next;
    // Zero means that no corner was found; next and length then keep their defaults.
    int corners = 0;
    float length = 0.0f;
};

// Adds up the way from position through the corners. Asking for fewer corners is cheaper but makes
// length an estimate that can fall short, since the remainder is measured straight.
PathAhead LookAhead(dtPathCorridor& corridor, const NavMeshQuery& query, const dtQueryFilter& filter,
                    Vector3 position, int maxCorners = kMaxCorners) {
    // Sized for kMaxCorners, so maxCorners must not exceed it.
    std::array<float, kMaxCorners * 3> points;
    std::array<unsigned char, kMaxCorners> flags;
    std::array<dtPolyRef, kMaxCorners> polygons;
    PathAhead ahead;
    ahead.corners =
        corridor.findCorners(points.data(), flags.data(), polygons.data(), maxCorners, query.detour(), &filter);
    if (ahead.corners == 0) return ahead;
    ahead.next = detour::ToVector(points.data());
    Vector3 from = position;
    for (int i = 0; i < ahead.corners; ++i) {
        Vector3 corner = detour::ToVector(&points[static_cast<std::size_t>(i) * 3]);
        ahead.length += Vector3::Distance(from, corner);
        from = corner;
    }
    // Past the corners looked at, the rest counts as a straight line.
    if ((flags[static_cast<std::size_t>(ahead.corners - 1)] & DT_STRAIGHTPATH_END) == 0) {
        ahead.length += Vector3::Distance(from, detour::ToVector(corridor.getTarget()));
    }
    return ahead;
}

}  // namespace

// Detour state of one agent, with the filter cached next to the area mask it was made for.
struct NavMeshAgent::Steering {
    dtPathCorridor corridor;
    dtQueryFilter filter;
    int filterMask = 0;

    const dtQueryFilter& Filter(int areaMask) {
        // Rebuilt when the mask differs, so a change to the public areaMask takes effect at the
        // next use.
        if (filterMask != areaMask) filter = detour::FilterFor(areaMask);
        filterMask = areaMask;
        return filter;
    }
};

NavMeshAgent::NavMeshAgent() : steering_(std::make_unique<Steering>()) {
    // Makes the filter match the initial mask of 0. Without this, an agent with mask 0 would skip
    // the rebuild and use Detour's default filter.
    steering_->filter = detour::FilterFor(steering_->filterMask);
    if (!steering_->corridor.init(NavMeshQuery::kMaxPathPolygons)) {
        throw std::runtime_error("agent path could not be set up");
    }
}

// Defined where Steering is complete, which unique_ptr needs in order to delete it.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Reflect(Fields<NavMeshAgent>& fields) {
    fields.Base<Behaviour>();
    fields.Field("speed", &NavMeshAgent::speed);
    fields.Field("acceleration", &NavMeshAgent::acceleration);
    fields.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    fields.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    fields.Field("autoBraking", &NavMeshAgent::autoBraking);
    fields.Field("updateRotation", &NavMeshAgent::updateRotation);
    fields.Field("updateUpAxis", &NavMeshAgent::updateUpAxis);
    fields.Field("radius", &NavMeshAgent::radius);
    fields.Field("height", &NavMeshAgent::height);
    fields.Field("avoidancePriority", &NavMeshAgent::avoidancePriority);
    fields.Field("areaMask", &NavMeshAgent::areaMask);
}

NavMeshSystem& NavMeshAgent::System() const { return Application::Current().GetService<NavMeshSystem>(); }

bool NavMeshAgent::isOnNavMesh() const { return isActiveAndEnabled() && data_ && !data_->retired(); }

void NavMeshAgent::OnEnable() {
    System().AddAgent(*this);
    Attach(transform().position(), true);
    // Taken after the snap to the mesh, so that jump does not show up as velocity.
    framePosition_ = position_;
}

void NavMeshAgent::OnDisable() {
    // Looks the system up without requiring it, so disabling also works when there is none.
    if (auto* system = Application::Current().FindService<NavMeshSystem>()) system->RemoveAgent(*this);
    Detach();
    velocity_ = Vector3::zero();
}

// Binds the agent to the mesh near position and snaps it there, dropping its path. On failure it
// is left detached. Callers that want to keep the path go through Reattach.
bool NavMeshAgent::Attach(Vector3 position, bool warn) {
    NavMeshSystem& system = System();
    std::optional<NavMeshSystem::Located> found = system.Locate(position, areaMask);
    // Recorded on failure as well: Ready does not search again until the epoch changes, which also
    // keeps the warning from repeating every frame.
    attachEpoch_ = system.meshEpoch();
    if (!found) {
        Detach();
        if (warn && system.hasMeshes()) Log::Warning(DebugName() + " is not close enough to a navigation mesh");
        return false;
    }
    data_ = std::move(found->data);
    PlaceAt(found->point.polygon, found->point.position);
    return true;
}

// Leaves destination_ alone, and clears hasPath_ together with data_, so a path implies a mesh.
void NavMeshAgent::Detach() {
    data_.reset();
    hasPath_ = false;
    status_ = NavMeshPathStatus::PathInvalid;
    pathVelocity_ = Vector3::zero();
}

// Needs data_ to be set. The corridor shrinks to the one polygon underfoot, and the mesh version
// is noted so that later carving can be detected.
void NavMeshAgent::PlaceAt(std::uint32_t polygon, Vector3 position) {
    steering_->corridor.reset(polygon, detour::Float3(position));
    meshVersion_ = data_->version();
    position_ = position;
    hasPath_ = false;
    status_ = NavMeshPathStatus::PathInvalid;
    transform().SetPosition(position);
}

// Returns whether the agent can be used on a mesh right now, repairing its state first. It may
// move the transform, replan or detach, so callers must not keep corridor data from before the
// call.
bool NavMeshAgent::Ready() {
    if (!isActiveAndEnabled()) return false;
    NavMeshSystem& system = System();
    if (!data_) {
        // Without a mesh, one attempt is made per epoch.
        if (attachEpoch_ == system.meshEpoch() || !Attach(transform().position(), true)) return false;
        framePosition_ = position_;
        return true;
    }
    const Vector3 actual = transform().position();
    // Someone else moved the transform: a jump to a new place, which keeps the path.
    if ((actual - position_).sqrMagnitude() > kResyncDistance * kResyncDistance) {
        if (!Reattach(actual)) return false;
        framePosition_ = position_;
        return true;
    }
    // Checked before the version, because a retired mesh has to be replaced rather than
    // revalidated.
    if (data_->retired()) return Reattach(position_);
    if (data_->version() != meshVersion_) Revalidate();
    // Revalidate can end up detached, so the pointer is tested again.
    return data_ != nullptr;
}

bool NavMeshAgent::Reattach(Vector3 position) {
    // Read before Attach, which clears hasPath_.
    const bool followed = hasPath_;
    if (!Attach(position, true)) return false;
    if (followed) Replan();
    return true;
}

void NavMeshAgent::Revalidate() {
    meshVersion_ = data_->version();
    // Carving rebuilt the tile underfoot; the agent may now stand in a hole and step out of it.
    if (!data_->query().IsValid(steering_->corridor.getFirstPoly())) {
        Reattach(position_);
        return;
    }
    const dtQueryFilter& filter = steering_->Filter(areaMask);
    if (!hasPath_) return;
    // The polygon underfoot is fine, but one further along the corridor may be gone or excluded by
    // the mask.
    if (!steering_->corridor.isValid(NavMeshQuery::kMaxPathPolygons, data_->query().detour(), &filter)) Replan();
}

// Plans from the current spot to target. When no corridor is found nothing changes, so a failed
// SetDestination leaves the earlier path in use.
bool NavMeshAgent::Follow(Vector3 target) {
    const NavMeshPoint start{steering_->corridor.getFirstPoly(), position_};
    std::optional<NavMeshCorridor> corridor = data_->query().FindCorridor(start, target, areaMask);
    if (!corridor) return false;
    // The corridor ends at its own end point while destination_ keeps the corridor's target, so
    // later replans aim for the target again.
    steering_->corridor.setCorridor(detour::Float3(corridor->end), corridor->polygons.data(),
                                    static_cast<int>(corridor->polygons.size()));
    destination_ = corridor->target;
    status_ = corridor->status;
    hasPath_ = true;
    remainingKnown_ = false;
    return true;
}

void NavMeshAgent::Replan() {
    // Here the old path is known to be unusable, so failure drops it.
    if (!Follow(destination_)) ResetPath();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    RequireFinite(target, "NavMeshAgent.SetDestination", "target");
    // Ready comes first because Follow reads data_ and the corridor's first polygon.
    return Ready() && Follow(target);
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    status_ = NavMeshPathStatus::PathInvalid;
    pathVelocity_ = Vector3::zero();
    // Keeps the polygon underfoot, so the agent stays on the mesh and can take a new destination.
    if (data_) steering_->corridor.reset(steering_->corridor.getFirstPoly(), detour::Float3(position_));
}

// Answers for a possible path without touching the one being followed.
bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) {
    RequireFinite(target, "NavMeshAgent.CalculatePath", "target");
    if (!Ready()) {
        path.ClearCorners();
        return false;
    }
    data_->query().CalculatePath(NavMeshPoint{steering_->corridor.getFirstPoly(), position_}, target, areaMask, path);
    return path.status() != NavMeshPathStatus::PathInvalid;
}

void NavMeshAgent::Move(Vector3 offset) {
    RequireFinite(offset, "NavMeshAgent.Move", "offset");
    // Also adopts an outside change of the transform first, so the offset applies to the actual
    // place.
    if (!Ready()) return;
    Displace(offset);
}

bool NavMeshAgent::Warp(Vector3 position) {
    RequireFinite(position, "NavMeshAgent.Warp", "position");
    if (!isActiveAndEnabled()) return false;
    pathVelocity_ = Vector3::zero();
    velocity_ = Vector3::zero();
    // No warning, since the caller gets the result.
    const bool placed = Attach(position, false);
    // The object is moved even where there is no mesh. It is then detached, and Ready tries again
    // once the epoch changes.
    if (!placed) {
        position_ = position;
        transform().SetPosition(position);
    }
    // Keeps the jump out of the next measured velocity.
    framePosition_ = position_;
    return placed;
}

// The path is kept, so clearing the flag lets the agent carry on along it from rest.
void NavMeshAgent::SetIsStopped(bool stopped) {
    isStopped_ = stopped;
    if (!stopped) return;
    pathVelocity_ = Vector3::zero();
    velocity_ = Vector3::zero();
}

// Requires a mesh. The corridor keeps the move on the walkable surface, so the agent may end short
// of position_ + offset; the result is therefore read back instead of assumed.
void NavMeshAgent::Displace(Vector3 offset) {
    const dtQueryFilter& filter = steering_->Filter(areaMask);
    steering_->corridor.movePosition(detour::Float3(position_ + offset), data_->query().detour(), &filter);
    position_ = detour::ToVector(steering_->corridor.getPos());
    // Without a path the corridor only needs the polygon underfoot.
    if (!hasPath_) steering_->corridor.reset(steering_->corridor.getFirstPoly(), steering_->corridor.getPos());
    transform().SetPosition(position_);
    // The cached distance was measured from the old position.
    remainingKnown_ = false;
}

// Computed on first request and kept until Follow or Displace clears the flag. It uses the full
// corner count, unlike the short look-ahead in Advance.
float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0.0f;
    if (!remainingKnown_) {
        remaining_ = LookAhead(steering_->corridor, data_->query(), steering_->Filter(areaMask), position_).length;
        remainingKnown_ = true;
    }
    return remaining_;
}

// Plans this frame's step into step_ without moving anything. True means that the agent is on a
// mesh, even when it stands still.
bool NavMeshAgent::Advance(float deltaTime) {
    if (!Ready()) {
        pathVelocity_ = Vector3::zero();
        velocity_ = Vector3::zero();
        return false;
    }
    if (!hasPath_ || isStopped_ || deltaTime <= 0.0f) {
        pathVelocity_ = Vector3::zero();
        return true;
    }
    const dtQueryFilter& filter = steering_->Filter(areaMask);
    const PathAhead ahead = LookAhead(steering_->corridor, data_->query(), filter, position_, kSteeringCorners);
    const float travel = ahead.length - stoppingDistance;
    // Steers horizontally; height comes from the mesh when the step is taken.
    const Vector3 heading = Planar(ahead.next - position_).normalized();
    if (ahead.corners == 0 || travel <= kArrived || heading == Vector3::zero()) {
        pathVelocity_ = Vector3::zero();
        return true;
    }
    float desiredSpeed = Mathf::Max(speed, 0.0f);
    // The highest speed that can still brake to zero within travel: acceleration 8 with 1 unit
    // left allows sqrt(16) = 4.
    if (autoBraking) desiredSpeed = Mathf::Min(desiredSpeed, std::sqrt(2.0f * Mathf::Max(acceleration, 0.0f) * travel));
    // Moves the velocity as a vector, so speeding up, braking and changing direction share one
    // acceleration limit.
    pathVelocity_ =
        Vector3::MoveTowards(pathVelocity_, heading * desiredSpeed, Mathf::Max(acceleration, 0.0f) * deltaTime);
    // Never past the stopping point in one step. The step is taken with the separation push, in one move.
    step_ = Vector3::ClampMagnitude(pathVelocity_ * deltaTime, travel);
    return true;
}

// Reports the planned position, so separation works on where agents are about to stand.
SeparationBody NavMeshAgent::Body() const { return {position_ + step_, radius, height, avoidancePriority}; }

// Applied after the clamp in Advance, so a push is not limited by the distance left.
void NavMeshAgent::Nudge(Vector3 offset) { step_ += offset; }

// Ends the frame: the combined step is taken once, then cleared so that it cannot carry over into
// the next.
void NavMeshAgent::FinishFrame(float deltaTime) {
    if (step_.sqrMagnitude() > 0.0f) Displace(step_);
    step_ = Vector3::zero();
    Turn(deltaTime);
    // Measured from the ground actually covered since the last frame, so it includes pushes and
    // Move calls and shows less when an edge held the agent back.
    velocity_ = deltaTime > 0.0f ? Planar(position_ - framePosition_) / deltaTime : Vector3::zero();
    framePosition_ = position_;
}

void NavMeshAgent::Turn(float deltaTime) {
    // Follows the steering velocity, not the measured one, so being pushed aside does not turn the
    // agent.
    const Vector3 heading = Planar(pathVelocity_);
    if (!updateRotation || heading.magnitude() < kTurnSpeed) return;
    Transform& t = transform();
    // An angularSpeed of 120 over 0.02 seconds allows 2.4 degrees.
    const float maxDegrees = Mathf::Max(angularSpeed, 0.0f) * deltaTime;
    if (updateUpAxis) {
        // Already upright and facing the way it walks: most frames of a straight walk need no turn.
        const Vector3 direction = heading.normalized();
        // Both axes are tested, because an object can face the right way and still lean sideways.
        if (Vector3::Dot(t.forward(), direction) >= kFacing && t.up().y >= kFacing) return;
        t.SetRotation(Quaternion::RotateTowards(t.rotation(), Quaternion::LookRotation(heading), maxDegrees));
        return;
    }
    // Only the turn about the vertical: a tilt given by someone else stays.
    const Vector3 facing = Planar(t.forward());
    // Looking straight up or down leaves no horizontal direction to turn from.
    if (facing == Vector3::zero()) return;
    const float turn = Mathf::Clamp(Vector3::SignedAngle(facing, heading, Vector3::up()), -maxDegrees, maxDegrees);
    // Multiplied on the left to turn about the world's vertical, whatever the current tilt.
    t.SetRotation(Quaternion::AngleAxis(turn, Vector3::up()) * t.rotation());
}

}  // namespace engine
