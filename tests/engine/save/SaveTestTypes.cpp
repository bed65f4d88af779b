/*
 * Tells the engine's reflection which members of the test records to store and under which names,
 * and registers the classes that have to be created by name. Each Reflect function pairs a text
 * key with a member pointer, and those keys are what appears in the saved JSON and in the authored
 * asset files. Renaming a key here therefore breaks the tests that spell it out.
 */
#include "tests/engine/save/SaveTestTypes.h"

#include "engine/assets/Reflection.h"
#include "tests/support/TestClasses.h"

namespace save_test {

void SavedModifier::Reflect(engine::Fields<SavedModifier>& fields) {
    fields.Field("name", &SavedModifier::name);
    fields.Field("type", &SavedModifier::type);
    fields.Field("duration", &SavedModifier::duration);
    fields.Field("value", &SavedModifier::value);
}

void SavedSession::Reflect(engine::Fields<SavedSession>& fields) {
    fields.Field("actCompleted", &SavedSession::actCompleted);
    fields.Field("livesLost", &SavedSession::livesLost);
    fields.Field("questsTrack", &SavedSession::questsTrack);
    fields.Field("levelProgressOnDeath", &SavedSession::levelProgressOnDeath);
}

void SaveReward::Reflect(engine::Fields<SaveReward>& fields) { fields.Field("coins", &SaveReward::coins); }

void SaveUpgrade::Reflect(engine::Fields<SaveUpgrade>& fields) {
    fields.Field("currentLevel", &SaveUpgrade::currentLevel);
    fields.Field("power", &SaveUpgrade::power);
}

// The base call brings in currentLevel and power. Without it only burn would be stored, and a
// copy's level would fall back to 1 on loading.
void SaveFireUpgrade::Reflect(engine::Fields<SaveFireUpgrade>& fields) {
    fields.Base<SaveUpgrade>();
    fields.Field("burn", &SaveFireUpgrade::burn);
}

void SavedQuest::Reflect(engine::Fields<SavedQuest>& fields) {
    fields.Field("progress", &SavedQuest::progress);
    fields.Field("claimedReward", &SavedQuest::claimedReward);
    // This points to a data asset, so an authored reward is stored as its id and not as a nested
    // object with coins.
    fields.Field("prerolledReward", &SavedQuest::prerolledReward);
}

void SavedScene::Reflect(engine::Fields<SavedScene>& fields) {
    fields.Field("position", &SavedScene::position);
    fields.Field("rotation", &SavedScene::rotation);
    fields.Field("enemies", &SavedScene::enemies);
    fields.Field("modifiers", &SavedScene::modifiers);
    // A nested record is reached through its parent's key, which is why a bad value inside it is
    // reported as session.livesLost.
    fields.Field("session", &SavedScene::session);
    fields.Field("questHelper", &SavedScene::questHelper);
}

void SaveEffect::Reflect(engine::Fields<SaveEffect>& fields) { fields.Field("duration", &SaveEffect::duration); }

void SaveSlow::Reflect(engine::Fields<SaveSlow>& fields) {
    fields.Base<SaveEffect>();
    fields.Field("factor", &SaveSlow::factor);
}

// These are the classes that are assets or are held through a base pointer, so their names must
// lead to a type. The Saved records are held by their exact type and need no entry.
const gloam::testing::TestClasses registered([] {
    GLOAM_REGISTER_ASSET(SaveReward);
    GLOAM_REGISTER_ASSET(SaveUpgrade);
    GLOAM_REGISTER_ASSET(SaveFireUpgrade);
    GLOAM_REGISTER_RECORD(SaveEffect);
    GLOAM_REGISTER_RECORD(SaveSlow);
});

}  // namespace save_test
