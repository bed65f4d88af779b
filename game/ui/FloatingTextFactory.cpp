/*
 * Takes a label from the shared pool, gives it a message and optionally a style, and returns it
 * for the caller to show. The damage, critical and armor shortcuts all come through here, so their
 * callers must also expect null.
 */
#include "game/ui/FloatingTextFactory.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "engine/rendering/QualitySettings.h"
#include "game/foundation/ObjectPooler.h"

namespace gloam {

FloatingText* FloatingTextFactory::GetFloatingText(const std::string& msg, const FloatingTextCSS* css) {
    // Tested before the pool is touched, so no copy is taken for a label that will not be shown.
    if (!engine::QualitySettings::VisualEffectsOn()) return nullptr;
    const engine::GameObject* prefab = floatingTextPrefab.Get();
    ObjectPooler* pooler = ObjectPooler::SharedInstance().Get();
    if (prefab == nullptr || pooler == nullptr) {
        engine::Log::Warning(DebugName() + ": no floating-text template or object pool; \"" + msg + "\" is not shown");
        return nullptr;
    }
    engine::GameObject* copy = pooler->GetPooledObject(*prefab);
    // An empty pool and a copy without a FloatingText component both end in the warning below.
    FloatingText* label = copy != nullptr ? copy->GetComponent<FloatingText>() : nullptr;
    if (label == nullptr) {
        engine::Log::Warning(DebugName() + ": the pool has no free floating text; \"" + msg + "\" is not shown");
        return nullptr;
    }
    // A null style is allowed: only the message changes, and colours, curves and distance stay as
    // the copy already has them.
    if (css != nullptr) {
        label->Apply(*css, msg);
    } else if (MultiText* text = label->text.Get()) {
        text->SetText(msg);
    }
    return label;
}

void FloatingTextFactory::Reflect(engine::Fields<FloatingTextFactory>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("damageCSS", &FloatingTextFactory::damageCSS);
    fields.Field("criticalCSS", &FloatingTextFactory::criticalCSS);
    fields.Field("shieldCSS", &FloatingTextFactory::shieldCSS);
    fields.Field("floatingTextPrefab", &FloatingTextFactory::floatingTextPrefab);
}

}  // namespace gloam
