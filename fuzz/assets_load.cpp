// Loading data files of arbitrary bytes: as a scene, as a prefab root, as a data asset and as a record with
// every field kind. Each load must report its problems and go on, never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/DataReport.h"
#include "engine/assets/HierarchyBuilder.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Json.h"
#include "engine/assets/JsonFile.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

// The values have a gap, so an entry's position in the list (1 for Large) differs from its number
// (7).
enum class Kind { Small = 0, Large = 7 };
engine::EnumDescription<Kind> ReflectEnum(Kind) { return {"Kind", {{"Small", Kind::Small}, {"Large", Kind::Large}}}; }

// Base of the records held through a shared_ptr<Effect>; the virtual destructor makes it
// polymorphic, so such a pointer can hold a Chain.
struct Effect {
    virtual ~Effect() = default;
    float duration = 0;
    static void Reflect(engine::Fields<Effect>& fields) { fields.Field("duration", &Effect::duration); }
};
struct Chain : Effect {
    // Typed as the base, so a chain can hold another chain and a file can nest them to any depth.
    std::shared_ptr<Effect> next;
    static void Reflect(engine::Fields<Chain>& fields) {
        fields.Base<Effect>();
        fields.Field("next", &Chain::next);
    }
};

// An asset that points to other assets, once by its exact type and once through a list of the base
// type, which lets files form cycles.
class FuzzAsset : public engine::DataAsset {
public:
    int count = 0;
    std::shared_ptr<FuzzAsset> other;
    std::vector<std::shared_ptr<engine::DataAsset>> related;
    static void Reflect(engine::Fields<FuzzAsset>& fields) {
        fields.Field("count", &FuzzAsset::count);
        fields.Field("other", &FuzzAsset::other);
        fields.Field("related", &FuzzAsset::related);
    }
};

// A component with a field of every kind.
class Everything : public engine::Behaviour {
public:
    bool flag = false;
    // Holds only -128 to 127, so a plain number such as 300 in a file is already out of range.
    std::int8_t tiny = 0;
    // Reaches above the signed 64-bit range, the other end of the integer cases.
    std::uint64_t huge = 0;
    float ratio = 0;
    std::string text;
    Kind kind = Kind::Small;
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Color color;
    engine::Vector2Int cell;
    engine::AnimationCurve curve;
    std::vector<std::vector<int>> grid;
    std::map<int, bool> track;
    // Keyed by an enum, so the keys go through ReflectEnum's names as well as the values through
    // the string reading.
    std::map<Kind, std::string> names;
    std::vector<std::pair<int, float>> progress;
    std::shared_ptr<Effect> effect;
    std::shared_ptr<FuzzAsset> asset;
    // The references below point to objects and components of a hierarchy, whereas `effect` and
    // `asset` above share ownership of what they hold.
    engine::Ref<engine::GameObject> object;
    engine::Ref<Everything> peer;
    std::vector<engine::Ref<engine::Transform>> transforms;
    // A field takes part in loading only when it is listed here, so a new member needs a line too.
    // The base's fields come in through Base.
    static void Reflect(engine::Fields<Everything>& fields) {
        fields.Base<engine::Behaviour>();
        fields.Field("flag", &Everything::flag);
        fields.Field("tiny", &Everything::tiny);
        fields.Field("huge", &Everything::huge);
        fields.Field("ratio", &Everything::ratio);
        fields.Field("text", &Everything::text);
        fields.Field("kind", &Everything::kind);
        fields.Field("position", &Everything::position);
        fields.Field("rotation", &Everything::rotation);
        fields.Field("color", &Everything::color);
        fields.Field("cell", &Everything::cell);
        fields.Field("curve", &Everything::curve);
        fields.Field("grid", &Everything::grid);
        fields.Field("track", &Everything::track);
        fields.Field("names", &Everything::names);
        fields.Field("progress", &Everything::progress);
        fields.Field("effect", &Everything::effect);
        fields.Field("asset", &Everything::asset);
        fields.Field("object", &Everything::object);
        fields.Field("peer", &Everything::peer);
        fields.Field("transforms", &Everything::transforms);
    }
};

// A content folder with prefabs and assets that fuzzed files can name, cycles among them.
std::string MakeContent() {
    // The process id keeps fuzzing processes that run side by side out of each other's folder.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("gloam-fuzz-assets-" + std::to_string(::getpid()));
    // Parent folders are made first because a file stream does not create them. The stream is a
    // temporary, so the file is closed when the statement ends.
    auto write = [&](const char* path, const char* text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    // Unit's component refers to id 1, the very object it sits on, both as an object and as a peer
    // component, and its child brings in a second prefab.
    write("prefabs/Unit.json", R"({"id": 1, "components": [{"class": "Everything", "object": 1, "peer": 1}],
                                   "children": [{"prefab": "prefabs/Part"}]})");
    write("prefabs/Part.json", R"({"name": "Part", "components": [{"class": "Everything", "kind": "Large"}]})");
    // Names itself as its own child, so expanding it without a stop would never end.
    write("prefabs/Loop.json", R"({"children": [{"prefab": "prefabs/Loop"}]})");
    // A and B name each other, and B names A a second time in its list, so loading either one
    // leads back to it.
    write("assets/A.json", R"({"class": "FuzzAsset", "count": 1, "other": "assets/B"})");
    write("assets/B.json", R"({"class": "FuzzAsset", "other": "assets/A", "related": ["assets/A"]})");
    return root.string();
}

// The capture is a function-local static so that App can start it first and each input can clear
// it later.
engine::LogCapture& Quiet() {
    static engine::LogCapture quiet;
    return quiet;
}

// These are the names a file's "class" entry can use for the types above.
void RegisterFuzzClasses() {
    GLOAM_REGISTER_RECORD(Chain);
    GLOAM_REGISTER_ASSET(FuzzAsset);
    GLOAM_REGISTER_COMPONENT(Everything);
}

engine::Application& App() {
    Quiet();
    // The static's initialiser runs the registration exactly once, through the comma operator, and
    // before the application below is made.
    [[maybe_unused]] static const bool registered = (RegisterFuzzClasses(), true);
    static engine::Application app({.seed = 0, .version = "fuzz", .persistentDataPath = {}, .contentPath = MakeContent()});
    return app;
}

// Destruction goes through the application even though the scene is a scratch one that belongs to
// a single input.
void DestroyAll(engine::Scene& scene) {
    for (engine::GameObject* root : scene.GetRootGameObjects()) App().DestroyImmediately(*root);
}

}  // namespace

// Sends one parsed document down several paths: the scene check, the prefab builder with a copy of
// the result, and the reflected record. Only the parse may throw DataError; after it, problems
// belong in the report, and an exception that escapes ends the run as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Application& app = App();
    Quiet().Clear();
    nlohmann::json document;
    try {
        document = engine::JsonFile::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const engine::DataError&) {
        return 0;
    }
    auto& assets = app.GetService<engine::AssetDatabase>();
    engine::DataReport report;
    // Made anew for each input, while the application and its asset database stay for the whole
    // process.
    engine::Scene scratch("Fuzz", -1);
    scratch.SetBuilding(true);
    engine::SceneLoader::CheckJson(scratch, document, "scenes/Fuzz", report);
    engine::HierarchyBuilder(scratch, assets, "prefabs/Fuzz.json", "prefabs/Fuzz", report, nullptr)
        .BuildRoot(document, "Fuzz");
    // What was built copies like any hierarchy.
    for (engine::GameObject* root : scratch.GetRootGameObjects()) engine::Instantiate(*root, root->transform());
    // Runs while the scene still exists; it is a local and goes at the end of this function.
    DestroyAll(scratch);

    // As a record and as a run-time copy of an asset, collecting problems, then written back.
    engine::JsonContext context;
    context.report = &report;
    // Gives the document two entry points, "effects" for polymorphic records and "asset" for a
    // data asset, without building a hierarchy.
    struct Holder {
        std::vector<std::shared_ptr<Effect>> effects;
        std::shared_ptr<engine::DataAsset> asset;
        static void Reflect(engine::Fields<Holder>& fields) {
            fields.Field("effects", &Holder::effects);
            fields.Field("asset", &Holder::asset);
        }
    } holder;
    engine::FromJson(document, holder, context);
    nlohmann::json written = engine::ToJson(holder, context);
    // Reads into the holder that is already filled, so loading over existing values is exercised
    // too. The result is not compared; only getting through matters.
    engine::FromJson(written, holder, context);
    return 0;
}
