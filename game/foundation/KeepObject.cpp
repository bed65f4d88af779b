/*
 * Marks its game object with DontDestroyOnLoad in Awake and registers no fields beyond those of
 * Behaviour.
 */
#include "game/foundation/KeepObject.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"

namespace gloam {

void KeepObject::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void KeepObject::Reflect(engine::Fields<KeepObject>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
