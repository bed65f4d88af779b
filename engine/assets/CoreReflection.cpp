/*
 * Lists the stored fields of the core classes, each under the key that files use, so changing a
 * string here changes the file format. Field binds a data member directly. Property goes through a
 * getter and a setter, so that reading a value does the same work as setting it from code, as for
 * layer and active.
 */
#include "engine/assets/CoreReflection.h"

#include "engine/assets/ValueCodec.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace engine {

void Reflect(Fields<GameObject>& fields) {
    fields.Field("name", &GameObject::name);
    fields.Field("tag", &GameObject::tag);
    fields.Property("layer", &GameObject::layer, &GameObject::SetLayer);
    fields.Property("active", &GameObject::activeSelf, &GameObject::SetActive);
}

void Reflect(Fields<Transform>& fields) {
    fields.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
    fields.Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation);
    fields.Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
}

void Reflect(Fields<Behaviour>& fields) { fields.Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled); }

void Reflect(Fields<Rect>& fields) {
    fields.Field("x", &Rect::x);
    fields.Field("y", &Rect::y);
    fields.Field("width", &Rect::width);
    fields.Field("height", &Rect::height);
}

}  // namespace engine
