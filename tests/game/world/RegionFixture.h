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

// Level scenes with regions: a box trigger of 2 × 2 × 2 at the region's place, and fighters whose small
// trigger sphere moves with a Rigidbody, walked in and out by setting their position.
class RegionFixture : public LevelFixture {
protected:
    template <class Region>
    Region& MakeRegion(std::string name, engine::Vector3 at, engine::Vector3 size = {2, 2, 2}) {
        engine::GameObject& object = Create(std::move(name));
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize(size);
        return object.AddComponent<Region>();
    }

    template <class T>
    T& MakeFighter(std::string name, engine::Vector3 at, std::string tag = "Untagged") {
        T& fighter = MakeCharacter<T>(std::move(name), 10, std::move(tag));
        fighter.transform().SetPosition(at);
        auto& sphere = fighter.gameObject().template AddComponent<engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(0.3f);
        fighter.gameObject().template AddComponent<engine::Rigidbody>();
        return fighter;
    }

    void Walk(engine::Component& who, engine::Vector3 to, int frames = 2) {
        who.transform().SetPosition(to);
        StepFrames(frames);
    }
};

}  // namespace gloam::testing
