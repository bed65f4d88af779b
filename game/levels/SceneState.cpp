/*
 * Lists the level's saveable objects at the start and later reconciles them with a loaded scene
 * record. Start fills the lists and subscribes to the save system, whose event leads to Restore.
 * Enemies, breakables, collectables and orbs are compared with saved ids and removed when absent
 * from the record. Gates, checkpoints, chests and shops are instead found through the record's own
 * helpers and given their saved state.
 */
#include "game/levels/SceneState.h"

#include <algorithm>

#include "engine/assets/IdRegistry.h"
#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/enemies/IEnemy.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/SceneSaveData.h"

namespace gloam {
namespace {

// Wraps the raw query results in references, so an object destroyed later reads as empty instead
// of dangling.
template <class T>
std::vector<engine::Ref<T>> ActiveOfType() {
    std::vector<engine::Ref<T>> found;
    for (T* object : engine::FindObjectsOfType<T>()) found.emplace_back(*object);
    return found;
}

// Removes the objects whose ids the record lacks; the null callback means that listed ones are
// left as they are.
template <class T>
void DestroyUnlisted(const std::vector<engine::Ref<T>>& objects, const std::vector<std::int64_t>& ids) {
    SaveSystem::CompareObjectListWithStowReferenceList<T>(
        objects, ids, nullptr, [](T& object) { engine::Object::Destroy(object.gameObject()); });
}

}  // namespace

void SceneState::Start() {
    for (Character* character : engine::FindObjectsOfType<Character>()) {
        // The query also returns characters that are not enemies, so the cast keeps just those
        // implementing IEnemy.
        if (dynamic_cast<IEnemy*>(character) != nullptr) enemies.emplace_back(*character);
    }
    destructables = ActiveOfType<BreakableObject>();
    gates = ActiveOfType<GateController>();
    collectables = ActiveOfType<CollectableMagnet>();
    checkpoints = ActiveOfType<Checkpoint>();
    orbs = ActiveOfType<OrbBase>();
    chests = ActiveOfType<Chest>();
    shops = ActiveOfType<Shop>();
    if (SaveSystem* saves = SaveSystem::Instance().Get()) {
        // The callback captures a reference instead of this, so an event arriving after this
        // component is gone does nothing.
        saves->onSceneSaveLoaded.Subscribe([self = engine::Ref<SceneState>(*this)](const SceneSaveData& record) {
            if (SceneState* live = self.Get()) live->Restore(record);
        });
    }
}

void SceneState::Restore(const SceneSaveData& record) {
    SaveSystem::CompareObjectListWithStowReferenceList<Character>(
        enemies, record.enemies,
        [](Character& enemy) {
            // Being listed is not enough: an enemy that is dead at this moment is removed too.
            if (enemy.IsDead()) engine::Object::Destroy(enemy.gameObject());
        },
        [](Character& enemy) { engine::Object::Destroy(enemy.gameObject()); });
    DestroyUnlisted(destructables, record.destructables);
    // Only the state: the gate's conditions keep tracking and its region keeps its switch, unless it was shut
    // for good behind the hero.
    for (const GateHelper& helper : record.gateHelpers) {
        GateController* gate = helper.gate.source();
        if (gate == nullptr) continue;
        // Permanent closing takes precedence, and isClosed is then not read.
        if (helper.closedForGood) {
            gate->RestoreClosedForGood();
        } else {
            gate->SetIsClosedWithoutAnimation(helper.isClosed);
        }
    }
    DestroyUnlisted(collectables, record.collectables);
    RestoreOrbs(record);
    RestoreChestsAndShops(record);
    for (const CheckpointHelper& helper : record.checkpointHelpers) {
        Checkpoint* checkpoint = helper.checkpoint.source();
        if (checkpoint == nullptr) continue;
        // The flag must be set before Initialize, so that the checkpoint sets itself up from the
        // restored value.
        checkpoint->isActivated = helper.isActivated;
        checkpoint->Initialize();
    }
}

void SceneState::RestoreOrbs(const SceneSaveData& record) {
    SaveSystem::CompareObjectListWithStowReferenceList<OrbBase>(orbs, record.orbs, nullptr, [](OrbBase& orb) {
        // The price tag is its own object reached through the orb's purchase region, so it is
        // destroyed explicitly, before the orb that leads to it. An orb without a region or tag
        // skips this.
        if (PurchaseRegion* price = orb.constraint.Get(); price != nullptr && price->priceTag) {
            engine::Object::Destroy(price->priceTag->gameObject());
        }
        engine::Object::Destroy(orb.gameObject());
    });
}

// A record naming a chest or shop this scene does not have is skipped: the rest still comes back.
void SceneState::RestoreChestsAndShops(const SceneSaveData& record) {
    for (const ChestHelper& helper : record.chestHelpers) {
        Chest* chest = helper.chest.source();
        // Chests not collected in the record keep their present state.
        if (chest == nullptr || !helper.collected) continue;
        // The saved drop is put in place before the chest switches to its collected state.
        chest->prerolledOrbDrop = helper.prerroledOrbDrop;
        chest->SetToAlreadyCollected();
    }
    for (const ShopStockHelper& helper : record.shopStockHelpers) {
        Shop* shop = helper.shop.source();
        if (shop == nullptr) continue;
        // The shorter list sets the limit: with 3 saved states and 4 stock items, items 0 to 2 are
        // restored and item 3 keeps its own flags.
        for (std::size_t i = 0; i < helper.stockState.size() && i < shop->stockItems.size(); ++i) {
            shop->stockItems[i].sold = helper.stockState[i].sold;
            shop->stockItems[i].awaitingPickup = helper.stockState[i].awaitingPickup;
        }
        // Runs after the flags are copied, so the stock is created from the restored state.
        shop->CreateStockItems();
    }
}

// The object lists are left out because Start gathers them from the scene.
void SceneState::Reflect(engine::Fields<SceneState>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
