#include "game/foundation/KeepObject.h"

#include "engine/core/GameObject.h"

namespace gloam {

void KeepObject::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

}  // namespace gloam
