#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "game/foundation/SerializableInterface.h"
#include "game/ui/ITextBox.h"

namespace gloam {

// The stars of every act together, out of twelve, each time it shows.
class UITotalStarCounter final : public engine::Behaviour {
public:
    SerializableInterface<ITextBox> textBox;

    void OnEnable() override;

    static void Reflect(engine::Fields<UITotalStarCounter>& fields);
};

}  // namespace gloam
