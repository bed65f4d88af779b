#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/AgentSeparation.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

template <class T>
class Fields;

class NavMeshData;
class NavMeshSystem;

// Walks its object along the navigation mesh. Every call answers at once: SetDestination computes the path
// in the call, so hasPath, pathStatus and remainingDistance hold right after it. The agent moves in the
// frame's Update phase, after the behaviours' Update. An agent that is disabled or off the mesh does
// nothing, and its queries read as "no path".
class NavMeshAgent final : public Behaviour {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    bool autoBraking = true;     // slows down to stop on the destination
    bool updateRotation = true;  // turns the object toward its walking direction
    bool updateUpAxis = true;    // keeps the object upright while it turns
    float radius = 0.5f;
    float height = 2.0f;
    int avoidancePriority = 50;  // of two agents that touch, the lower number keeps its place
    int areaMask = NavMesh::AllAreas;

    // False when off the mesh, or when no part of the mesh is near the target (the old path then stays).
    // An unreachable target gives a partial path to the reachable point closest to it.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return destination_; }
    void ResetPath();
    // Computes a path from the agent without following it; false when there is none.
    bool CalculatePath(Vector3 target, NavMeshPath& path);
    // Moves by the offset along the surface: walls stop or deflect it. The path, if any, is kept.
    void Move(Vector3 offset);
    // Places the agent on the mesh near `position` and drops its path. Off the mesh the object is moved
    // there all the same and the agent is left off the mesh (false).
    bool Warp(Vector3 position);

    bool isStopped() const { return isStopped_; }
    // Halts at once and keeps the path; false walks on.
    void SetIsStopped(bool stopped);

    bool hasPath() const { return hasPath_; }
    NavMeshPathStatus pathStatus() const { return hasPath_ ? status_ : NavMeshPathStatus::PathInvalid; }
    float remainingDistance() const;
    // The real ground-plane motion of the last frame, including Move and being pushed.
    Vector3 velocity() const { return velocity_; }
    bool isOnNavMesh() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Fields<NavMeshAgent>& fields);

private:
    friend class NavMeshSystem;
    struct Steering;  // the Detour corridor and filter, defined with the source

    NavMeshSystem& System() const;
    bool Ready();
    bool Attach(Vector3 position, bool warn);
    bool Reattach(Vector3 position);
    void Detach();
    void PlaceAt(std::uint32_t polygon, Vector3 position);
    void Revalidate();
    bool Follow(Vector3 target);
    void Replan();
    void Displace(Vector3 offset);
    void Turn(float deltaTime);

    // Engine side, once a frame: follow the path (false when off the mesh), be pushed apart, then settle.
    bool Advance(float deltaTime);
    SeparationBody Body() const;
    void Nudge(Vector3 offset);
    void FinishFrame(float deltaTime);

    std::unique_ptr<Steering> steering_;
    std::shared_ptr<NavMeshData> data_;
    std::uint32_t meshVersion_ = 0;
    std::uint32_t attachEpoch_ = 0;
    Vector3 position_;       // where the agent stands; the transform is kept there
    Vector3 framePosition_;  // where the last frame left it
    Vector3 destination_;
    Vector3 pathVelocity_;  // what path following alone asks for
    Vector3 step_;          // this frame's move, taken once the agents are parted
    Vector3 velocity_;
    mutable float remaining_ = 0.0f;  // worked out when asked for, after the path or the position changed
    mutable bool remainingKnown_ = true;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    bool hasPath_ = false;
    bool isStopped_ = false;
};

}  // namespace engine
