/*
 * Binds an effect to its hero and turns prefab paths into template references, which derived
 * effects load once, in their constructors, not per hit.
 */
#include "game/combat/CriticalStatusEffect.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "game/combat/Character.h"

namespace gloam {

CriticalStatusEffect::CriticalStatusEffect(Character& hero) : owner(&hero) {}

engine::Ref<engine::GameObject> CriticalStatusEffect::LoadTemplate(const std::string& path) {
    if (path.empty()) return nullptr;
    return &engine::Application::Current().GetService<engine::AssetDatabase>().LoadPrefab(path);
}

}  // namespace gloam
