#pragma once

#include <memory>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/MonoSingleton.h"
#include "game/ui/FloatingText.h"
#include "game/ui/FloatingTextCSS.h"

namespace gloam {

// Hands out pooled floating texts, styled and carrying their message but not shown yet: the caller shows
// each one at once.
class FloatingTextFactory final : public MonoSingleton<FloatingTextFactory> {
public:
    std::shared_ptr<FloatingTextCSS> damageCSS;
    std::shared_ptr<FloatingTextCSS> criticalCSS;
    std::shared_ptr<FloatingTextCSS> shieldCSS;
    engine::Ref<engine::GameObject> floatingTextPrefab;

    // None, with a warning, when there is no template, no pool, or no free copy; none, quietly, while visual
    // effects are off.
    FloatingText* GetFloatingText(const std::string& msg, const FloatingTextCSS* css);
    FloatingText* GetDamageFloatingText(const std::string& msg) { return GetFloatingText(msg, damageCSS.get()); }
    FloatingText* GetCriticalFloatingText(const std::string& msg) { return GetFloatingText(msg, criticalCSS.get()); }
    FloatingText* GetArmorFloatingText(const std::string& msg) { return GetFloatingText(msg, shieldCSS.get()); }

    static void Reflect(engine::Fields<FloatingTextFactory>& fields);
};

}  // namespace gloam
