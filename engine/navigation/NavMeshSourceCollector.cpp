/*
 * Walks the scene's object tree from each root, parents before children, and gathers build sources
 * from geometry components and colliders. On the way down it carries the modifier in force, which
 * decides whether a branch is skipped and which area its sources get. Each object is filtered by
 * layer and by whether it moves before its components are turned into sources. The first invalid
 * area or shape throws, so the caller gets either the full list or none.
 */
#include "engine/navigation/NavMeshSourceCollector.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/navigation/ColliderSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

class Collector {
public:
    Collector(int layerMask, int defaultArea) : layerMask_(layerMask), defaultArea_(defaultArea) {}

    void Visit(const GameObject& object, const NavMeshModifier* inherited) {
        // An inactive object ends the branch, since nothing below it can be active in the
        // hierarchy.
        if (!object.activeInHierarchy()) return;
        const NavMeshModifier* modifier = object.GetComponent<NavMeshModifier>();
        // The nearest modifier replaces an inherited one as a whole; they are not merged. A child
        // modifier without overrideArea therefore gets the default area, even below a parent that
        // overrides it.
        if (modifier == nullptr) modifier = inherited;
        if (modifier != nullptr && modifier->ignoreFromBuild) return;
        // The layer and movement tests leave out this object alone; its children are still
        // visited.
        if (LayerMask::Contains(layerMask_, object.layer()) && !Moves(object)) Collect(object, AreaOf(modifier));
        const Transform& transform = object.transform();
        for (int i = 0; i < transform.childCount(); ++i) Visit(transform.GetChild(i).gameObject(), modifier);
    }

    std::vector<NavMeshBuildSource> sources;

private:
    static bool Moves(const GameObject& object) {
        return object.GetComponent<NavMeshAgent>() != nullptr || object.GetComponent<NavMeshObstacle>() != nullptr ||
               object.GetComponent<CharacterController>() != nullptr;
    }

    int AreaOf(const NavMeshModifier* modifier) const {
        // The area number is checked only when it is used, so a bad value on a modifier that does
        // not override does no harm.
        if (modifier == nullptr || !modifier->overrideArea) return defaultArea_;
        if (!NavMeshAreas::IsValid(modifier->area)) {
            throw std::invalid_argument(fmt::format("{}: area {} is outside 0-{}", modifier->DebugName(),
                                                    modifier->area, NavMeshAreas::kCount - 1));
        }
        return modifier->area;
    }

    void Collect(const GameObject& object, int area) {
        for (const NavMeshGeometry* geometry : object.GetComponents<NavMeshGeometry>()) {
            sources.push_back(geometry->ToSource(area));
        }
        for (const Collider* collider : object.GetComponents<Collider>()) {
            // Triggers block nothing, and a body's collider moves with it.
            if (!collider->enabled() || collider->isTrigger() || collider->attachedRigidbody() != nullptr) continue;
            const WorldShape shape = collider->worldShape();
            if (!shape.IsFinite()) throw std::invalid_argument(collider->DebugName() + ": its shape is not finite");
            sources.push_back(ColliderSource(shape, area));
        }
    }

    int layerMask_;
    int defaultArea_;
};

}  // namespace

std::vector<NavMeshBuildSource> CollectNavMeshSources(const Scene& scene, int layerMask, int defaultArea) {
    Collector collector(layerMask, defaultArea);
    for (const GameObject* root : scene.GetRootGameObjects()) collector.Visit(*root, nullptr);
    // The move is needed because a member of a local object would otherwise be copied on return.
    return std::move(collector.sources);
}

}  // namespace engine
