#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/assets/DataError.h"

namespace engine {

class AssetDatabase;
class DataReport;
class ObjectIds;

// What a JSON conversion needs besides the value: how scene objects and assets are named, where problems
// go, and where in which file it is, for messages.
class JsonContext {
public:
    static constexpr int kMaxDepth = 64;

    // Null: the stable ids of the running application (none without one).
    const ObjectIds* objects = nullptr;
    // Null: the running application's asset database (none without one).
    AssetDatabase* assets = nullptr;
    // Set: problems are collected there and reading goes on with the next field. Unset: the first problem
    // throws a DataError naming the field.
    DataReport* report = nullptr;
    // Set: authored assets are written as their stable id instead of their path (save data).
    bool assetIds = false;
    // Set: a field the class no longer has is skipped with a warning rather than being a problem, so save data
    // written by another version of the game still loads.
    bool skipUnknownFields = false;
    // For messages: the file (relative to the content folder) and the object being read.
    std::string file;
    std::string object;

    const ObjectIds* Objects() const;
    AssetDatabase* Assets() const;

    // Reads one field or element; a problem inside is reported at `segment` ("speed", "[3]") and the read
    // goes on with the caller's next field.
    template <class F>
    void Guard(std::string_view segment, F&& read);

    // Reports a problem at the current field path.
    void Report(std::string_view message);
    const std::string& fieldPath() const { return path_; }

private:
    void Push(std::string_view segment);
    void Pop(std::size_t length) {
        path_.resize(length);
        --depth_;
    }

    std::string path_;
    int depth_ = 0;
};

template <class F>
void JsonContext::Guard(std::string_view segment, F&& read) {
    struct Scope {
        JsonContext& context;
        std::size_t length;
        ~Scope() { context.Pop(length); }
    } scope{*this, path_.size()};
    try {
        Push(segment);
        read();
    } catch (const LocatedDataError&) {
        throw;
    } catch (const std::exception& e) {
        Report(e.what());
    }
}

}  // namespace engine
