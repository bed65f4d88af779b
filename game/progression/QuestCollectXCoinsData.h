#pragma once

#include "engine/assets/Fields.h"
#include "game/progression/QuestData.h"

namespace gloam {

// A quest that counts the coin pickups the hero takes, whatever their worth.
class QuestCollectXCoinsData final : public QuestData {
public:
    QuestCollectXCoinsData() { title = "Coins Collected"; }

    std::shared_ptr<Quest> GetRuntimeQuest() const override;

    static void Reflect(engine::Fields<QuestCollectXCoinsData>& fields);
};

}  // namespace gloam
