/*
 * Turns content paths into loaded objects that are kept and shared. The loaders normalise the
 * path, answer from the cache for their kind, refuse a path already in broken_, and only then read
 * the file. A file that fails to load is remembered in broken_ and raised as DataError, while a
 * missing file is raised without being remembered. References inside assets and prefabs can come
 * back into this class through JsonContext and HierarchyBuilder, so an asset is cached before its
 * fields are read and a prefab is marked while it is being built.
 */
#include "engine/assets/AssetDatabase.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/assets/AudioClipReader.h"
#include "engine/assets/DataError.h"
#include "engine/assets/HierarchyBuilder.h"
#include "engine/assets/JsonContext.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/ObjectIds.h"
#include "engine/assets/StableId.h"
#include "engine/assets/ValueCodec.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJsonExtension = ".json";
constexpr std::string_view kPngExtension = ".png";
constexpr std::string_view kSpriteExtension = ".sprite";

// The picture's width and height from a PNG's header; the engine draws nothing, so that is all it needs.
Vector2 PngSize(const fs::path& file) {
    constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char header[24] = {};
    std::ifstream stream(file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(header), sizeof header);
    // The first 24 bytes hold the signature (8), the length and type of the first chunk (4 each),
    // then width and height. A file that cannot be opened or is shorter reads fewer bytes and
    // fails here too.
    if (stream.gcount() != sizeof header || !std::equal(std::begin(kSignature), std::end(kSignature), header) ||
        std::string_view(reinterpret_cast<const char*>(header + 12), 4) != "IHDR") {
        throw DataError("not a PNG picture");
    }
    // PNG stores numbers with the highest byte first, so they are put together by hand whatever
    // the machine's byte order: bytes 0, 0, 1, 0 give 256.
    auto big = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
    };
    return {static_cast<float>(big(16)), static_cast<float>(big(20))};
}

// Assets live outside scenes, so their files cannot name scene objects.
class NoSceneObjects final : public ObjectIds {
public:
    std::int64_t IdOf(const GameObject&) const override { return -1; }
    GameObject* Find(std::int64_t) const override { throw DataError("an asset cannot refer to scene objects"); }
};

// One instance serves every asset since it holds no state, and being static it outlives the
// contexts that point to it.
const NoSceneObjects kNoSceneObjects;

// "prefabs/Enemy" gives "Enemy", and a path without a slash is its own name.
std::string StemOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

AssetDatabase::AssetDatabase(Application& app)
    : app_(app), root_(app.options().contentPath), templates_(std::make_unique<Scene>("Templates", -1)) {
    templates_->SetBuilding(true);
}

AssetDatabase::~AssetDatabase() {
    // Template objects are destroyed first, while the scene that holds them and the assets their
    // fields may name still exist.
    for (GameObject* root : templates_->GetRootGameObjects()) app_.DestroyImmediately(*root);
    // Assets may refer to each other in a ring; resetting their fields lets the shared pointers go.
    for (auto& [path, asset] : assets_) {
        const DataAsset& object = *asset;
        const ClassInfo* info = ClassRegistry::Find(std::type_index(typeid(object)));
        // If A and B hold each other, clearing assets_ alone would leave each with one owner and
        // neither would be freed. Copying a blank object's fields over each asset drops those
        // links first. dynamic_cast to void* gives the address of the complete object, which is
        // what the ClassInfo found by its runtime type describes.
        std::shared_ptr<DataAsset> blank = info->createAsset();
        detail::CopyFields(*info, dynamic_cast<const void*>(blank.get()), dynamic_cast<void*>(asset.get()),
                           CopyContext{});
    }
}

std::string AssetDatabase::NormalPath(std::string_view path) {
    // Removing the extension first makes "assets/Name.json" and "assets/Name" one cache key and
    // one id. A bare ".json" becomes empty and is refused.
    if (path.ends_with(kJsonExtension)) path.remove_suffix(kJsonExtension.size());
    bool valid = !path.empty() && path.front() != '/' && path.find('\\') == std::string_view::npos;
    // The loop also runs when start equals the size, so that a trailing slash is caught: for "a/"
    // the second part starts at 2, is empty and makes the path invalid. "a//b" fails on its empty
    // middle part in the same way.
    for (std::size_t start = 0; valid && start <= path.size();) {
        std::size_t slash = std::min(path.find('/', start), path.size());
        std::string_view part = path.substr(start, slash - start);
        valid = !part.empty() && part != "." && part != "..";
        start = slash + 1;
    }
    if (!valid) throw DataError(fmt::format("'{}' is not a content path (like \"assets/Name\")", path));
    return std::string(path);
}

// Needs no file: the id comes from the normal path alone, so it equals the one ReadAssetFile gives
// the asset.
std::int64_t AssetDatabase::AssetId(std::string_view path) { return StableId(NormalPath(path)); }

std::shared_ptr<DataAsset> AssetDatabase::LoadAsset(std::string_view path) {
    std::string key = NormalPath(path);
    if (auto it = assets_.find(key); it != assets_.end()) return it->second;
    // A file that failed before is refused with its first reason, without being read or reported
    // again.
    if (auto it = broken_.find(key); it != broken_.end()) {
        throw DataError(fmt::format("asset '{}' cannot be loaded: {}", key, it->second));
    }
    return ReadAssetFile(key);
}

std::shared_ptr<DataAsset> AssetDatabase::ReadAssetFile(const std::string& path) {
    std::string fileName = path + std::string(kJsonExtension);
    fs::path file = root_ / fileName;
    // Not recorded in broken_, so a file that appears later can still be loaded.
    if (!fs::is_regular_file(file)) throw DataError(fmt::format("no asset '{}' ({} not found)", path, fileName));
    const ClassInfo* info = nullptr;
    nlohmann::json json;
    // Only problems that leave no object to create end here: unreadable JSON, no class name, or a
    // class that is unknown or cannot be created as an asset. Problems with single fields are left
    // to the context below.
    try {
        json = JsonFile::Read(file);
        if (!json.is_object() || !json.contains("class")) throw DataError("needs a \"class\" naming its asset class");
        const std::string& name = detail::ReadString(json["class"]);
        info = ClassRegistry::Find(name);
        if (info == nullptr || !info->createAsset) throw DataError(fmt::format("unknown asset class '{}'", name));
    } catch (const DataError& e) {
        broken_[path] = e.what();
        report_.Add({fileName, "", "", e.what()});
        throw DataError(fmt::format("asset '{}' cannot be loaded: {}", path, e.what()));
    }
    std::shared_ptr<DataAsset> asset = info->createAsset();
    asset->SetIdentity(StemOf(path), path, StableId(path));
    // Cached before its fields are read, so assets that refer to each other in a ring load once.
    assets_[path] = asset;
    JsonContext context;
    context.assets = this;
    context.objects = &kNoSceneObjects;
    context.report = &report_;
    context.file = fileName;
    context.object = asset->DebugName();
    context.Guard("", [&] {
        // A class with its own reader takes over the whole record. The others are filled field by
        // field from their ClassInfo.
        if (info->readAsset) {
            info->readAsset(json, *asset, context);
            return;
        }
        detail::ReadFields(*info, json, dynamic_cast<void*>(asset.get()), context, true);
    });
    // The hooks run after reading so that they see the file's values instead of the defaults. An
    // asset first loaded while these fields were being read has already run its own.
    asset->RunCreationHooks();
    return asset;
}

std::shared_ptr<DataAsset> AssetDatabase::FindAsset(std::int64_t id) {
    // Ids cannot be turned back into paths, so the content has to be indexed before the lookup.
    IndexContent();
    auto it = pathsById_.find(id);
    if (it == pathsById_.end()) throw DataError(fmt::format("no asset has the id {}", id));
    return LoadAsset(it->second);
}

GameObject& AssetDatabase::LoadPrefab(std::string_view path) {
    std::string key = NormalPath(path);
    // An entry whose Ref no longer holds an object does not count, and the template is built
    // again.
    if (auto it = prefabs_.find(key); it != prefabs_.end() && it->second) return *it->second;
    if (auto it = broken_.find(key); it != broken_.end()) {
        throw DataError(fmt::format("prefab '{}' cannot be loaded: {}", key, it->second));
    }
    // If A contains B and B contains A, loading A marks A, then B, and the second request for A
    // stops here instead of recursing without end.
    if (prefabsInProgress_.contains(key)) throw DataError(fmt::format("prefab '{}' contains itself", key));
    prefabsInProgress_.insert(key);
    // The destructor removes the mark on return and on an exception alike. Otherwise one failed
    // build would make later loads claim that the prefab contains itself. It refers to key, which
    // is declared earlier and so outlives it.
    struct Done {
        std::unordered_set<std::string>& inProgress;
        const std::string& key;
        ~Done() { inProgress.erase(key); }
    } done{prefabsInProgress_, key};
    return BuildPrefab(key);
}

GameObject& AssetDatabase::BuildPrefab(const std::string& path) {
    std::string fileName = path + std::string(kJsonExtension);
    fs::path file = root_ / fileName;
    if (!fs::is_regular_file(file)) throw DataError(fmt::format("no prefab '{}' ({} not found)", path, fileName));
    nlohmann::json json;
    try {
        json = JsonFile::Read(file);
    } catch (const DataError& e) {
        broken_[path] = e.what();
        report_.Add({fileName, "", "", e.what()});
        throw DataError(fmt::format("prefab '{}' cannot be loaded: {}", path, e.what()));
    }
    HierarchyBuilder builder(*templates_, *this, fileName, path, report_, nullptr);
    GameObject* root = builder.BuildRoot(json, StemOf(path));
    // The builder was given report_, so this branch only remembers the failure and raises it.
    if (root == nullptr) {
        broken_[path] = "its root object is broken";
        throw DataError(fmt::format("prefab '{}' cannot be loaded: its root object is broken", path));
    }
    prefabs_[path] = Ref<GameObject>(root);
    // Only the root's id is recorded, which is why TemplatePath returns an empty string for a
    // template's children.
    templatePaths_[root->handle().ToId()] = path;
    return *root;
}

std::shared_ptr<const Sprite> AssetDatabase::LoadSprite(std::string_view path) {
    std::string key = NormalPath(path);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    // Outside the try block, so a missing picture is not marked as broken.
    fs::path file = Picture(key, "sprite");
    try {
        Vector2 size = PngSize(file);
        Sprite sprite;
        sprite.name = StemOf(key);
        sprite.rect = Rect(0, 0, size.x, size.y);
        sprite.file = file.string();
        sprite.path = key;
        // Read inside the try block: a bad border file makes the whole sprite fail instead of
        // loading it without a border.
        sprite.border = ReadSpriteBorder(key, size);
        auto shared = std::make_shared<const Sprite>(std::move(sprite));
        sprites_[key] = shared;
        return shared;
    } catch (const DataError& e) {
        broken_[key] = e.what();
        report_.Add({key + std::string(kPngExtension), "", "", e.what()});
        throw DataError(fmt::format("sprite '{}' cannot be loaded: {}", key, e.what()));
    }
}

std::shared_ptr<const Texture2D> AssetDatabase::LoadTexture(std::string_view path) {
    std::string key = NormalPath(path);
    // Sprites and textures have separate caches, so the same picture can be loaded as both.
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    fs::path file = Picture(key, "texture");
    try {
        Vector2 size = PngSize(file);
        Texture2D texture;
        texture.name = StemOf(key);
        // The size passed through float, which holds whole numbers exactly up to 16,777,216, so
        // the cast gives back the header's value for pictures up to that size.
        texture.width = static_cast<int>(size.x);
        texture.height = static_cast<int>(size.y);
        texture.file = file.string();
        texture.path = key;
        auto shared = std::make_shared<const Texture2D>(std::move(texture));
        textures_[key] = shared;
        return shared;
    } catch (const DataError& e) {
        broken_[key] = e.what();
        report_.Add({key + std::string(kPngExtension), "", "", e.what()});
        throw DataError(fmt::format("texture '{}' cannot be loaded: {}", key, e.what()));
    }
}

// The picture file of a sprite or texture; DataError when it is missing or was found broken before.
fs::path AssetDatabase::Picture(const std::string& path, std::string_view kind) const {
    if (auto it = broken_.find(path); it != broken_.end()) {
        throw DataError(fmt::format("{} '{}' cannot be loaded: {}", kind, path, it->second));
    }
    std::string fileName = path + std::string(kPngExtension);
    if (!fs::is_regular_file(root_ / fileName)) throw DataError(fmt::format("no {} '{}' ({} not found)", kind, path, fileName));
    return root_ / fileName;
}

// {"border": [left, bottom, right, top]} in pixels, within the picture; none without the file.
RectOffset AssetDatabase::ReadSpriteBorder(const std::string& path, Vector2 size) const {
    std::string fileName = path + std::string(kSpriteExtension);
    if (!fs::is_regular_file(root_ / fileName)) return {};
    nlohmann::json json = JsonFile::Read(root_ / fileName);
    // JSON that is not an object yields end() as well, so one test below covers a wrong root, a
    // missing border and a border of the wrong shape.
    auto field = json.is_object() ? json.find("border") : json.end();
    auto fail = [&](std::string_view why) -> DataError {
        return DataError(fmt::format("{}: field \"border\": {}", fileName, why));
    };
    if (field == json.end() || !field->is_array() || field->size() != 4) throw fail("expected [left, bottom, right, top]");
    float sides[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const nlohmann::json& side = (*field)[i];
        if (!side.is_number() || side.get<double>() < 0.0) throw fail("each side is a number of pixels, 0 or more");
        sides[i] = side.get<float>();
    }
    // The file's order is left, bottom, right, top, but RectOffset is filled as left, right, top,
    // bottom: [1, 2, 3, 4] becomes {1, 3, 4, 2}.
    RectOffset border{sides[0], sides[2], sides[3], sides[1]};
    if (border.horizontal() > size.x || border.vertical() > size.y) {
        throw fail(fmt::format("it is larger than the {}x{} picture", size.x, size.y));
    }
    return border;
}

std::shared_ptr<const AudioClip> AssetDatabase::LoadAudioClip(std::string_view path) {
    std::string key = NormalPath(path);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    if (auto it = broken_.find(key); it != broken_.end()) {
        throw DataError(fmt::format("sound '{}' cannot be loaded: {}", key, it->second));
    }
    // Extensions are tried in the order of kSoundExtensions, so the .wav is used when both files
    // exist.
    auto extension = std::find_if(std::begin(kSoundExtensions), std::end(kSoundExtensions),
                                  [&](std::string_view candidate) { return HasFile(key, candidate); });
    if (extension == std::end(kSoundExtensions)) {
        throw DataError(fmt::format("no sound '{}' ({}.wav or {}.ogg not found)", key, key, key));
    }
    std::string fileName = key + std::string(*extension);
    try {
        AudioClip clip = AudioClipReader::Load(root_ / fileName, fileName);
        clip.name = StemOf(key);
        clip.path = key;
        auto shared = std::make_shared<const AudioClip>(std::move(clip));
        clips_[key] = shared;
        return shared;
    } catch (const DataError& e) {
        broken_[key] = e.what();
        report_.Add({fileName, "", "", e.what()});
        throw DataError(fmt::format("sound '{}' cannot be loaded: {}", key, e.what()));
    }
}

bool AssetDatabase::HasFile(std::string_view path, std::string_view extension) const {
    // An invalid path raises DataError from NormalPath instead of returning false.
    return fs::is_regular_file(root_ / (NormalPath(path) + std::string(extension)));
}

std::string AssetDatabase::TemplatePath(const GameObject& object) const {
    auto it = templatePaths_.find(object.handle().ToId());
    return it == templatePaths_.end() ? std::string() : it->second;
}

void AssetDatabase::IndexContent() {
    if (indexed_) return;
    // The scan happens once, so files added to the folders afterwards are not found by id.
    indexed_ = true;
    for (std::string_view folder : {"assets", "animators", "resources"}) {
        std::error_code error;
        // With an error_code a missing folder sets the error instead of throwing, and the loop
        // moves on to the next folder. An error during the walk ends that folder in the same way.
        for (fs::recursive_directory_iterator it(root_ / folder, error), end; !error && it != end; it.increment(error)) {
            if (!it->is_regular_file() || it->path().extension() != kJsonExtension) continue;
            // The path must have exactly the form NormalPath returns, or the ids would differ:
            // assets/ui/Name.json under the root becomes "assets/ui/Name", with '/' on every
            // platform.
            std::string path = fs::relative(it->path(), root_).replace_extension().generic_string();
            pathsById_[StableId(path)] = path;
        }
    }
}

void AssetDatabase::ThrowWrongClass(const DataAsset& asset, const std::type_info& expected) {
    throw DataError(fmt::format("{} is not a {}", asset.DebugName(), DemangledName(expected)));
}

}  // namespace engine
