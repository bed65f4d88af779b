#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/QuestData.h"

namespace gloam {

// A quest that counts every chest opened.
class QuestOpenXChestsData final : public QuestData {
public:
    QuestOpenXChestsData() { title = "Chests Opened"; }

    std::shared_ptr<Quest> GetRuntimeQuest() const override;

    static void Reflect(engine::Fields<QuestOpenXChestsData>& fields);
};

}  // namespace gloam
