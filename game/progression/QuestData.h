#pragma once

#include <memory>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/progression/Quest.h"

namespace gloam {

// A level's quest as authored; each kind makes its own run-time quest.
class QuestData : public engine::DataAsset {
public:
    std::shared_ptr<const engine::Sprite> icon;
    std::string title;
    std::string description;
    // Counting divides by it.
    int goal = 1;

    // None in the base.
    virtual std::shared_ptr<Quest> GetRuntimeQuest() const { return nullptr; }

    static void Reflect(engine::Fields<QuestData>& fields);
};

}  // namespace gloam
