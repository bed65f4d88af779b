#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/QuestData.h"

namespace gloam {

// A quest that counts every breakable object that breaks, wherever it stands.
class QuestDestroyXBoxesData final : public QuestData {
public:
    QuestDestroyXBoxesData() { title = "Boxes Destroyed"; }

    std::shared_ptr<Quest> GetRuntimeQuest() const override;

    static void Reflect(engine::Fields<QuestDestroyXBoxesData>& fields);
};

}  // namespace gloam
