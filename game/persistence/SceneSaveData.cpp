/*
 * Builds the scene record of a checkpoint from the live scene and registers its fields for
 * reflection. FromScene takes the quest first, then the hero's pose, then the scene state's lists,
 * and does without whichever of the three sources is null. Four of the lists are pruned in place
 * before their ids are read, so making a record also changes the scene state it is given. Gates,
 * chests, checkpoints and shops go in as helper records instead of bare ids.
 */
#include "game/persistence/SceneSaveData.h"

#include "engine/assets/Reflection.h"
#include "game/persistence/StowExtensions.h"
#include "game/progression/QuestManager.h"

namespace gloam {

SceneSaveData SceneSaveData::FromScene(PlayerCharacter* hero, SceneState* sceneState, QuestManager* questManager) {
    SceneSaveData record;
    if (questManager != nullptr && questManager->currentQuest != nullptr) {
        record.questHelper = std::make_shared<QuestHelper>(QuestHelper{questManager->currentQuest->progress(),
                                                                       questManager->currentQuest->claimedReward,
                                                                       questManager->prerolledReward});
    }
    if (hero != nullptr) {
        record.position = hero->transform().position();
        record.rotation = hero->transform().rotation();
    }
    // The quest and pose gathered so far are still returned; the object lists stay empty, which
    // reads the same as a scene with nothing left in it.
    if (sceneState == nullptr) return record;
    // Prune hands back the very list it was given, so the ids are read after the erasing. With
    // five enemies of which two are dead, the scene state keeps three and the record gets at most
    // three ids, fewer if some are unregistered.
    record.enemies = StowExtensions::ToStowRefIds(
        StowExtensions::Prune<Character>(sceneState->enemies, [](Character& enemy) { return enemy.IsDead(); }));
    record.destructables = StowExtensions::ToStowRefIds(StowExtensions::Prune<BreakableObject>(
        sceneState->destructables, [](BreakableObject& breakable) { return breakable.IsBroken(); }));
    // Pickups the hero took in hand, or that expired, are gone for good.
    record.collectables = StowExtensions::ToStowRefIds(StowExtensions::Prune<CollectableMagnet>(
        sceneState->collectables,
        [](CollectableMagnet& pickup) { return pickup.isCollected || !pickup.gameObject().activeSelf(); }));
    // Collected orbs are gone from the scene, and so from the record.
    record.orbs = StowExtensions::ToStowRefIds(
        StowExtensions::Prune<OrbBase>(sceneState->orbs, [](OrbBase& orb) { return !orb.isInteractable(); }));
    // From here on nothing is erased from the scene state; empty references are just passed over.
    for (const auto& gate : sceneState->gates) {
        if (gate) record.gateHelpers.emplace_back(*gate);
    }
    for (const auto& chest : sceneState->chests) {
        if (chest) record.chestHelpers.emplace_back(*chest);
    }
    for (const auto& checkpoint : sceneState->checkpoints) {
        if (checkpoint) record.checkpointHelpers.emplace_back(*checkpoint);
    }
    for (const auto& shop : sceneState->shops) {
        if (shop) record.shopStockHelpers.emplace_back(*shop);
    }
    return record;
}

void SceneSaveData::Reflect(engine::Fields<SceneSaveData>& fields) {
    fields.Field("position", &SceneSaveData::position);
    fields.Field("rotation", &SceneSaveData::rotation);
    fields.Field("enemies", &SceneSaveData::enemies);
    fields.Field("destructables", &SceneSaveData::destructables);
    fields.Field("collectables", &SceneSaveData::collectables);
    fields.Field("orbs", &SceneSaveData::orbs);
    fields.Field("gateHelpers", &SceneSaveData::gateHelpers);
    fields.Field("chestHelpers", &SceneSaveData::chestHelpers);
    fields.Field("checkpointHelpers", &SceneSaveData::checkpointHelpers);
    fields.Field("shopStockHelpers", &SceneSaveData::shopStockHelpers);
    fields.Field("questHelper", &SceneSaveData::questHelper);
}

}  // namespace gloam
