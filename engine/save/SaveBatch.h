#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/save/SaveTraits.h"

namespace engine {

class SaveStore;

// Several keys of one file written together. Until Commit the file on disk and every load see the old values;
// the commit keeps every older key that was not written in the batch. Must not outlive its store.
class SaveBatch {
public:
    SaveBatch(SaveStore& store, std::string_view file);

    template <Savable T>
    SaveBatch& Save(std::string_view key, const T& value) {
        return SaveJson(key, SaveTraits<T>::ToJson(value));
    }
    SaveBatch& Save(std::string_view key, const char* value) { return Save(key, std::string(value)); }
    SaveBatch& SaveJson(std::string_view key, nlohmann::json value);

    // Writes the file once; a commit with nothing written does nothing. After a failed commit the batch keeps
    // its keys, so it can be committed again.
    void Commit();

    const std::string& file() const { return file_; }
    bool empty() const { return pending_.empty(); }

private:
    SaveStore& store_;
    std::string file_;
    nlohmann::json pending_ = nlohmann::json::object();
};

}  // namespace engine
