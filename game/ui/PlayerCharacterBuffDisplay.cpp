/*
 * Makes buff icons on request: AddBuffIcon clones the template under the strip, resets its
 * placement, styles it and returns it hidden, so the caller has to activate it. Start looks the
 * hero up once, and playerCharacter() is null before that.
 */
#include "game/ui/PlayerCharacterBuffDisplay.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"

namespace gloam {

void PlayerCharacterBuffDisplay::Start() {
    playerCharacter_ = engine::Ref<PlayerCharacter>(engine::FindObjectOfType<PlayerCharacter>());
}

engine::GameObject* PlayerCharacterBuffDisplay::AddBuffIcon() {
    BuffIcon* prefab = buffIconPrefab.Get();
    // Without a template there is nothing to clone, so callers must be ready for a null result.
    if (prefab == nullptr) return nullptr;
    engine::RectTransform* strip = selfRectTransform.Get();
    // The display's own transform serves as parent when no strip is assigned.
    engine::Transform& parent = strip != nullptr ? strip->transform() : transform();
    engine::GameObject& copy = engine::Instantiate(prefab->gameObject(), parent);
    copy.transform().SetLocalPosition(engine::Vector3::zero());
    copy.transform().SetLocalRotation(engine::Quaternion::identity());
    copy.SetActive(false);
    // The component is sure to be there, because the template is itself a BuffIcon on the cloned
    // object.
    copy.GetComponent<BuffIcon>()->ApplyCSS(buffCSS.get());
    return &copy;
}

void PlayerCharacterBuffDisplay::Reflect(engine::Fields<PlayerCharacterBuffDisplay>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("buffIconPrefab", &PlayerCharacterBuffDisplay::buffIconPrefab);
    fields.Field("selfRectTransform", &PlayerCharacterBuffDisplay::selfRectTransform);
    fields.Field("buffCSS", &PlayerCharacterBuffDisplay::buffCSS);
    fields.Field("debuffCSS", &PlayerCharacterBuffDisplay::debuffCSS);
}

}  // namespace gloam
