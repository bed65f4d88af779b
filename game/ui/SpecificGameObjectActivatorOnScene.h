#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/GeneralGameSettings.h"

namespace gloam {

// A one-shot set-up: when created it keeps only the objects meant for the screen's orientation and the
// gameplay type, destroys the others when asked to, and then destroys its own object.
class SpecificGameObjectActivatorOnScene : public engine::Behaviour {
public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    std::shared_ptr<GeneralGameSettings> gameSettings;
    bool shouldDestroyUnused = false;
    Objects portraitContainer;
    Objects landscapeContainer;
    Objects mobileContainer;
    Objects pcContainer;

    // Destroys the objects of the list from the last to the first.
    static void DestroyObjectsInList(const Objects& list);

    void Awake() override;

    static void Reflect(engine::Fields<SpecificGameObjectActivatorOnScene>& fields);

private:
    void Keep(const Objects& used, const Objects& unused);
};

}  // namespace gloam
