#pragma once

namespace engine {

template <class T>
class Fields;
class Behaviour;
struct Rect;
class GameObject;
class Transform;

// The stored fields of the core classes. An object's node in a file holds the GameObject's fields (name, tag,
// layer, active) next to its "transform", "components" and "children".
void Reflect(Fields<GameObject>& fields);
void Reflect(Fields<Transform>& fields);
// "enabled": every reflected Behaviour lists it first through fields.Base<engine::Behaviour>().
void Reflect(Fields<Behaviour>& fields);
// {"x", "y", "width", "height"}.
void Reflect(Fields<Rect>& fields);

}  // namespace engine
