/*
 * Gives data assets their identity, creation hooks and run-time copies.
 */
#include "engine/assets/DataAsset.h"

#include <fmt/format.h>

#include "engine/assets/ValueCodec.h"
#include "engine/core/ErrorBoundary.h"

namespace engine {

std::string DataAsset::DebugName() const {
    return fmt::format("asset '{}' ({})", name_.empty() ? "unnamed" : name_, TypeName(*this));
}

std::shared_ptr<DataAsset> DataAsset::CloneAsset(const DataAsset& original) {
    // typeid gives the dynamic type, so a derived asset passed as a DataAsset is still cloned as
    // its own class.
    const ClassInfo* info = ClassRegistry::Find(std::type_index(typeid(original)));
    if (info == nullptr || !info->createAsset) {
        throw DataError(fmt::format("{} cannot be cloned: its class is not registered", original.DebugName()));
    }
    std::shared_ptr<DataAsset> copy = info->createAsset();
    // Casting to void* yields the start of the complete object, the address the field functions
    // expect.
    detail::CopyFields(*info, dynamic_cast<const void*>(&original), dynamic_cast<void*>(copy.get()), CopyContext{});
    // Path and id keep their defaults, so the copy does not count as authored.
    copy->name_ = original.name_;
    copy->RunCreationHooks();
    return copy;
}

void DataAsset::SetIdentity(std::string name, std::string path, std::int64_t id) {
    name_ = std::move(name);
    path_ = std::move(path);
    id_ = id;
}

void DataAsset::RunCreationHooks() {
    RunGuarded(this, "Awake", [this] { Awake(); });
    RunGuarded(this, "OnEnable", [this] { OnEnable(); });
}

}  // namespace engine
