#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/world/IRegionIndicator.h"
#include "tests/game/levels/LevelFixture.h"

namespace gloam::testing {

// A marker that counts how often it was played and stopped.
class CountingMarker final : public engine::Behaviour, public IRegionIndicator {
public:
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
    int plays = 0;
    int stops = 0;
};

// A box trigger on the object, and the region on it.
template <class Region>
Region& AddRegion(engine::GameObject& object, engine::Vector3 size = {2, 2, 2}) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize(size);
    return object.AddComponent<Region>();
}

// A small trigger sphere on the object that moves with a Rigidbody, so that regions hear it come and go.
inline void GiveTriggerBody(engine::GameObject& object) {
    auto& sphere = object.AddComponent<engine::SphereCollider>();
    sphere.SetIsTrigger(true);
    sphere.SetRadius(0.3f);
    object.AddComponent<engine::Rigidbody>();
}

// Level scenes with regions: a box trigger of 2 × 2 × 2 at the region's place, and fighters with a trigger
// body, walked in and out by setting their position.
class RegionFixture : public LevelFixture {
protected:
    template <class Region>
    Region& MakeRegion(std::string name, engine::Vector3 at, engine::Vector3 size = {2, 2, 2}) {
        engine::GameObject& object = Create(std::move(name));
        object.transform().SetPosition(at);
        return AddRegion<Region>(object, size);
    }

    template <class T>
    T& MakeFighter(std::string name, engine::Vector3 at, std::string tag = "Untagged") {
        T& fighter = MakeCharacter<T>(std::move(name), 10, std::move(tag));
        fighter.transform().SetPosition(at);
        GiveTriggerBody(fighter.gameObject());
        return fighter;
    }

    void Walk(engine::Component& who, engine::Vector3 to, int frames = 2) {
        who.transform().SetPosition(to);
        StepFrames(frames);
    }
};

}  // namespace gloam::testing
