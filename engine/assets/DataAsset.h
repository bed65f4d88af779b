#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

// Base of authored data assets (content/assets/*.json): loaded once, shared, and read-only at run time. Fields
// hold them as std::shared_ptr<T>; files name them by path ("assets/GeneralGameSettings"). What changes per
// run is a Clone. Register each class with GLOAM_REGISTER_ASSET in its folder's registration function and list
// its fields in Reflect.
class DataAsset : public Object {
public:
    // The file's name without folder and extension; a clone keeps its original's name.
    const std::string& name() const { return name_; }
    // Relative to the content folder without ".json"; empty for run-time copies.
    const std::string& path() const { return path_; }
    // Stable across runs of the same content; -1 for run-time copies.
    std::int64_t id() const { return id_; }
    bool isAuthored() const { return !path_.empty(); }
    std::string DebugName() const override;

    // The creation step: after a loaded asset's fields are set, and on every copy Clone makes.
    virtual void Awake() {}
    // The asset is enabled: right after Awake, on load and on every copy.
    virtual void OnEnable() {}

    // A deep run-time copy of the same class: every reflected field is copied (nested records and lists too;
    // references to other assets stay shared), then its Awake and OnEnable run. DataError when the class is
    // not registered.
    template <class T>
    static std::shared_ptr<T> Clone(const T& original) {
        return std::dynamic_pointer_cast<T>(CloneAsset(original));
    }
    static std::shared_ptr<DataAsset> CloneAsset(const DataAsset& original);

    // A fresh run-time instance, after its Awake and OnEnable.
    template <class T>
    static std::shared_ptr<T> Create() {
        auto asset = std::make_shared<T>();
        asset->RunCreationHooks();
        return asset;
    }

    // Engine side.
    void SetIdentity(std::string name, std::string path, std::int64_t id);
    void RunCreationHooks();

private:
    std::string name_;
    std::string path_;
    std::int64_t id_ = -1;
};

}  // namespace engine
