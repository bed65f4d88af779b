/*
 * Picks between two pairs of object lists, first by screen shape and then by gameplay type, and
 * lets Keep switch the chosen list on and the other off. All of it happens in Awake, after which
 * the component's own object is destroyed, so a later rotation of the screen changes nothing.
 */
#include "game/ui/SpecificGameObjectActivatorOnScene.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Screen.h"

namespace gloam {
namespace {

void SetAll(const SpecificGameObjectActivatorOnScene::Objects& list, bool active) {
    for (const auto& object : list) {
        if (engine::GameObject* live = object.Get()) live->SetActive(active);
    }
}

}  // namespace

void SpecificGameObjectActivatorOnScene::Awake() {
    // A square screen counts as portrait: 1080 by 1080 gives 1.0, while 1920 by 1080 gives about
    // 1.78 and is landscape.
    const bool portrait = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) <= 1.0f;
    Keep(portrait ? portraitContainer : landscapeContainer, portrait ? landscapeContainer : portraitContainer);
    // Missing settings count as mobile.
    const bool mobile = gameSettings == nullptr || gameSettings->GameplayType == GameplayType::MOBILE;
    Keep(mobile ? mobileContainer : pcContainer, mobile ? pcContainer : mobileContainer);
    engine::Object::Destroy(gameObject());
}

void SpecificGameObjectActivatorOnScene::Keep(const Objects& used, const Objects& unused) {
    // The unused list goes second, so an object in both lists ends up inactive.
    SetAll(used, true);
    SetAll(unused, false);
    if (shouldDestroyUnused) DestroyObjectsInList(unused);
}

void SpecificGameObjectActivatorOnScene::DestroyObjectsInList(const Objects& list) {
    for (auto object = list.rbegin(); object != list.rend(); ++object) {
        // Empty references and objects already gone are skipped.
        if (engine::GameObject* live = object->Get()) engine::Object::Destroy(*live);
    }
}

void SpecificGameObjectActivatorOnScene::Reflect(engine::Fields<SpecificGameObjectActivatorOnScene>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("gameSettings", &SpecificGameObjectActivatorOnScene::gameSettings);
    fields.Field("shouldDestroyUnused", &SpecificGameObjectActivatorOnScene::shouldDestroyUnused);
    fields.Field("portraitContainer", &SpecificGameObjectActivatorOnScene::portraitContainer);
    fields.Field("landscapeContainer", &SpecificGameObjectActivatorOnScene::landscapeContainer);
    fields.Field("mobileContainer", &SpecificGameObjectActivatorOnScene::mobileContainer);
    fields.Field("pcContainer", &SpecificGameObjectActivatorOnScene::pcContainer);
}

}  // namespace gloam
