#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace gloam {

// The area queries that attacks, projectiles, debuffs and abilities use to find units around a point. A
// unit is a T on a found collider's own object (not a parent's); several colliders of one unit give one
// entry. Every query shares one buffer of 64 colliders, so none allocates in the physics query and none
// sees more than 64 colliders; the queries call nothing else while the buffer is in use.
struct CombatUtility {
    // The characters' layer 8 and the breakable objects' layer 13.
    static constexpr int CharacterLayer = 1 << 8;
    static constexpr int BreakablesLayer = 1 << 13;
    static constexpr int BufferSize = 64;

    template <class T>
    static std::vector<T*> GetAllUnitsInRadius(engine::Vector3 origin, float radius, int layer) {
        std::vector<T*> units;
        for (const auto& collider : Overlap(origin, radius, layer)) {
            T* unit = UnitOf<T>(collider);
            if (unit != nullptr && std::find(units.begin(), units.end(), unit) == units.end()) units.push_back(unit);
        }
        return units;
    }

    // Units in front of `origin` within `angle` / 2 degrees of `direction`, in full 3D.
    template <class T>
    static std::vector<T*> GetAllUnitsInCone(engine::Vector3 origin, engine::Vector3 direction, float length,
                                             float angle, int layer) {
        std::vector<T*> units;
        const engine::Vector3 forward = direction.normalized();
        for (const auto& collider : Overlap(origin, length, layer)) {
            T* unit = UnitOf<T>(collider);
            if (unit == nullptr || std::find(units.begin(), units.end(), unit) != units.end()) continue;
            const engine::Vector3 toUnit = (unit->transform().position() - origin).normalized();
            if (engine::Vector3::Dot(toUnit, forward) <= 0.0f) continue;
            if (engine::Vector3::Angle(forward, toUnit) <= angle / 2.0f) units.push_back(unit);
        }
        return units;
    }

    // None when nothing but `excluding` is in reach.
    template <class T>
    static T* GetRandomUnitInRadius(engine::Vector3 origin, float radius, const T* excluding, int layer) {
        std::vector<T*> units = Without(GetAllUnitsInRadius<T>(origin, radius, layer), excluding);
        if (units.empty()) return nullptr;
        return units[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(units.size())))];
    }

    // Up to `count` different units, in draw order.
    template <class T>
    static std::vector<T*> GetRandomUnitsInRadius(engine::Vector3 origin, float radius, int count, const T* excluding,
                                                  int layer) {
        std::vector<T*> pool = Without(GetAllUnitsInRadius<T>(origin, radius, layer), excluding);
        std::vector<T*> drawn;
        const int n = std::min(static_cast<int>(pool.size()), count);
        for (int i = 0; i < n; ++i) {
            auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
            drawn.push_back(pool[index]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        }
        return drawn;
    }

    template <class T>
    static bool HasAnyUnitsInRadius(engine::Vector3 origin, float radius, int layer) {
        for (const auto& collider : Overlap(origin, radius, layer)) {
            if (UnitOf<T>(collider) != nullptr) return true;
        }
        return false;
    }

private:
    // The colliders found, as a view of the shared buffer.
    static std::span<const engine::Ref<engine::Collider>> Overlap(engine::Vector3 origin, float radius, int layer);

    template <class T>
    static T* UnitOf(const engine::Ref<engine::Collider>& collider) {
        engine::Collider* found = collider.Get();
        return found == nullptr ? nullptr : found->gameObject().GetComponent<T>();
    }

    template <class T>
    static std::vector<T*> Without(std::vector<T*> units, const T* excluding) {
        if (excluding != nullptr) std::erase(units, excluding);
        return units;
    }
};

}  // namespace gloam
