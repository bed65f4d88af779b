/*
 * Gathers values in a JSON object and hands them to the store in one call; the object is emptied
 * only after that call returns, so a throw keeps the keys.
 */
#include "engine/save/SaveBatch.h"

#include "engine/save/SaveStore.h"

namespace engine {

SaveBatch::SaveBatch(SaveStore& store, std::string_view file) : store_(store), file_(file) {
    SaveStore::CheckFileName(file_);
}

SaveBatch& SaveBatch::SaveJson(std::string_view key, nlohmann::json value) {
    SaveStore::CheckKey(key);
    // Saving a key twice keeps the later value.
    pending_[std::string(key)] = std::move(value);
    return *this;
}

void SaveBatch::Commit() {
    if (pending_.empty()) return;
    store_.WriteValues(file_, pending_);
    pending_ = nlohmann::json::object();
}

}  // namespace engine
