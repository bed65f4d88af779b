#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataError.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"

namespace engine {

// What the game loads by path at run time ("UI/PauseScreenPC", "UpgradeIcons/fire"), from content/resources/:
// prefabs (T = GameObject, or the class of a component on the prefab's root), data assets (T derived from
// DataAsset), sprites (T = Sprite, from a .png) and sound clips (T = AudioClip, from a .wav or .ogg). A missing resource, or one of another type, is none; a
// broken file is reported (and logged) by the asset database and is none too.
class Resources : public FrameSystem {
public:
    explicit Resources(Application& app);

    template <class T>
    static ResourceRef<T> Load(std::string_view path) {
        return Application::Current().GetService<Resources>().Find<T>(std::string(path));
    }

    // The same load, finished at the Update step of the next frame.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        Application::Current().GetService<Resources>().Queue(
            [request, key = std::string(path)](Resources& resources) { request->Finish(resources.Find<T>(key)); });
        return request;
    }

private:
    template <class T>
    ResourceRef<T> Find(const std::string& path) {
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            return std::dynamic_pointer_cast<T>(Guarded(path, ".json", [&] { return assets_.LoadAsset(Full(path)); }));
        } else if constexpr (std::is_same_v<T, Sprite>) {
            return Guarded(path, ".png", [&] { return assets_.LoadSprite(Full(path)); });
        } else if constexpr (std::is_same_v<T, AudioClip>) {
            if (!HasSound(path)) return {};
            return Loaded([&] { return assets_.LoadAudioClip(Full(path)); });
        } else {
            static_assert(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>,
                          "resources are prefabs, data assets, sprites or sound clips");
            GameObject* root = Guarded(path, ".json", [&] { return &assets_.LoadPrefab(Full(path)); });
            if constexpr (std::is_same_v<T, GameObject>) {
                return Ref<GameObject>(root);
            } else {
                return Ref<T>(root != nullptr ? root->GetComponent<T>() : nullptr);
            }
        }
    }

    // The loaded resource, or none when the file is missing, broken or outside the content.
    template <class F>
    auto Guarded(const std::string& path, std::string_view extension, F&& load) -> decltype(load()) {
        if (!Exists(path, extension)) return {};
        return Loaded(std::forward<F>(load));
    }

    template <class F>
    static auto Loaded(F&& load) -> decltype(load()) {
        try {
            return load();
        } catch (const DataError& e) {
            LogFailure(e.what());
            return {};
        }
    }

    static std::string Full(const std::string& path) { return "resources/" + path; }
    bool Exists(const std::string& path, std::string_view extension) const;
    bool HasSound(const std::string& path) const;
    static void LogFailure(const char* message);
    void Queue(std::function<void(Resources&)> load);
    void OnFrame() override;

    AssetDatabase& assets_;
    struct Pending {
        int frame;
        std::function<void(Resources&)> load;
    };
    std::vector<Pending> pending_;
};

}  // namespace engine
