/*
 * Forwards saves, loads and key checks to the application's save store with a fixed path added, so
 * an owner such as ActManager names its file once. The store is looked up on each call, so
 * constructing a helper does not touch the application.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/save/SaveStore.h"

namespace gloam {

// The save store bound to one file.
class StowSpecificPathSaveHelper {
public:
    explicit StowSpecificPathSaveHelper(std::string file) : path_(std::move(file)) {}

    const std::string& path() const { return path_; }

    template <engine::Savable T>
    void Save(std::string_view key, const T& value) const {
        Store().Save(key, value, path_);
    }
    template <engine::Savable T>
    T Load(std::string_view key, T defaultValue) const {
        return Store().Load(key, std::move(defaultValue), path_);
    }
    // Given a literal default, Load would deduce T as const char*; the parameter type here makes
    // it a std::string first.
    std::string LoadString(std::string_view key, std::string defaultValue) const {
        return Store().Load(key, std::move(defaultValue), path_);
    }
    bool KeyExists(std::string_view key) const { return Store().KeyExists(key, path_); }

private:
    static engine::SaveStore& Store() { return engine::Application::Current().GetService<engine::SaveStore>(); }

    std::string path_;
};

}  // namespace gloam
