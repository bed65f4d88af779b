#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/WorldShape.h"

namespace engine {

template <class T>
class Fields;
class PhysicsWorld;
class Rigidbody;
class TriggerContacts;
namespace detail {
struct PhysicsBody;
}

// A shape on a GameObject that queries can find and triggers can touch. It takes part while it is enabled
// and its object is active in the hierarchy; it follows its transform (scale included) at every fixed step
// and before every query.
class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsEnabledSelf() const override { return enabled_; }

    // A trigger reports contacts instead of blocking; contacts need a trigger on one side.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    // World-space axis-aligned bounds of the shape at its transform's current pose, enabled or not.
    Bounds bounds() const { return worldShape().bounds(); }
    // The nearest Rigidbody on this object or a parent, or none.
    Rigidbody* attachedRigidbody() const;

    // The shape in world space at the transform's current pose.
    virtual WorldShape worldShape() const = 0;

    void OnEnable() final;
    void OnDisable() final;

    // "enabled" and "isTrigger": every collider lists them first through fields.Base<Collider>().
    static void Reflect(Fields<Collider>& fields);

protected:
    Collider() = default;

    // Derived setters call this once a size or centre changed.
    void ShapeChanged();
    // The transform's world scale without signs: a mirrored collider keeps its size.
    Vector3 AbsoluteScale() const;
    float RequireLength(float value, std::string_view field) const;
    Vector3 RequireFinite(Vector3 value, std::string_view field) const;
    Vector3 RequireSize(Vector3 value, std::string_view field) const;

private:
    friend class PhysicsWorld;
    friend class TriggerContacts;

    bool enabled_ = true;
    bool isTrigger_ = false;
    PhysicsWorld* world_ = nullptr;
    detail::PhysicsBody* body_ = nullptr;
    // Grows at every registration, so contacts from before a disable are told apart from new ones.
    std::uint32_t registration_ = 0;
};

}  // namespace engine
