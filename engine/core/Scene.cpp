/*
 * Returns the roots' game objects as a fresh vector, unaffected by later edits to the root list.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    result.reserve(roots_.size());
    for (Transform* root : roots_) result.push_back(&root->gameObject());
    return result;
}

}  // namespace engine
