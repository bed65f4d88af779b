#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/assets/DataReport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace engine {

// The authored content of the running game (ApplicationOptions::contentPath). Content paths are relative to
// the content folder, with '/' and without ".json": "assets/GeneralGameSettings". Each asset is loaded once,
// on first use, and shared; its stable id is derived from its path. Problems found while loading go to
// report(), which logs each one as an error (validation collects them quietly instead).
class AssetDatabase : public Service {
public:
    explicit AssetDatabase(Application& app);
    ~AssetDatabase() override;

    const std::filesystem::path& contentRoot() const { return root_; }
    DataReport& report() { return report_; }

    // DataError when there is no such asset or its file cannot be loaded at all; a file with bad fields
    // still loads, its problems reported.
    std::shared_ptr<DataAsset> LoadAsset(std::string_view path);
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<DataAsset> asset = LoadAsset(path);
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (typed == nullptr) ThrowWrongClass(*asset, typeid(T));
        return typed;
    }
    // By stable id, among every asset file of the content; DataError when none has it.
    std::shared_ptr<DataAsset> FindAsset(std::int64_t id);

    // A prefab's template, built once from its file ("prefabs/Enemy"): a dormant hierarchy outside every scene
    // whose components never wake (no Awake, OnEnable or Start), for Instantiate to copy and for fields to name.
    // DataError when there is no such prefab or its file is broken.
    GameObject& LoadPrefab(std::string_view path);
    // A sprite from its picture (content/<path>.png), named after the file and as large as the picture, with
    // the nine-slice border of content/<path>.sprite when there is one; loaded once and shared. DataError naming
    // the file when there is no picture, it is not a PNG picture, or the border file is broken.
    std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
    // A texture from its picture (content/<path>.png), loaded once and shared; DataError as for sprites.
    std::shared_ptr<const Texture2D> LoadTexture(std::string_view path);
    // A sound clip from its file (content/<path>.wav or .ogg), named after the file, decoded once and shared.
    // DataError naming the file when there is none or it cannot be decoded.
    std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view path);
    static constexpr std::string_view kSoundExtensions[] = {".wav", ".ogg"};
    // Whether the content has a file for `path` with this extension (".json", ".png").
    bool HasFile(std::string_view path, std::string_view extension) const;

    // The prefab path of a template's root; empty for any other object.
    std::string TemplatePath(const GameObject& object) const;
    bool IsTemplate(const GameObject& object) const { return &object.scene() == templates_.get(); }

    static std::int64_t AssetId(std::string_view path);
    // The path in canonical form; DataError for absolute paths, "..", or an empty path.
    static std::string NormalPath(std::string_view path);

private:
    [[noreturn]] static void ThrowWrongClass(const DataAsset& asset, const std::type_info& expected);
    std::shared_ptr<DataAsset> ReadAssetFile(const std::string& path);
    GameObject& BuildPrefab(const std::string& path);
    RectOffset ReadSpriteBorder(const std::string& path, Vector2 size) const;
    std::filesystem::path Picture(const std::string& path, std::string_view kind) const;
    void IndexContent();

    Application& app_;
    std::filesystem::path root_;
    DataReport report_{true};
    std::unordered_map<std::string, std::shared_ptr<DataAsset>> assets_;
    std::unordered_map<std::string, std::string> broken_;
    std::unordered_map<std::int64_t, std::string> pathsById_;
    bool indexed_ = false;
    std::unique_ptr<Scene> templates_;
    std::unordered_map<std::string, Ref<GameObject>> prefabs_;
    std::unordered_map<std::uint64_t, std::string> templatePaths_;
    std::unordered_set<std::string> prefabsInProgress_;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
    std::unordered_map<std::string, std::shared_ptr<const Texture2D>> textures_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
