/*
 * Times two ways of making objects from content: loading a scene file of 2000 objects, and copying
 * a prefab of 50 that is already loaded. BenchContent writes generated JSON into a temporary
 * folder, the application reads it through its content path, and the folder is deleted afterwards.
 * The component classes must be registered before content that names them is loaded, and their
 * reflected field names must equal the keys ObjectNode writes.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"

namespace bench_assets {

// Five components of the field kinds scenes are made of.
class Mover : public engine::Behaviour {
public:
    float speed = 1;
    engine::Vector3 direction;
    static void Reflect(engine::Fields<Mover>& fields) {
        fields.Base<engine::Behaviour>();
        fields.Field("speed", &Mover::speed);
        fields.Field("direction", &Mover::direction);
    }
};
class Health : public engine::Behaviour {
public:
    int hitPoints = 10;
    float armour = 0;
    // Filled with three numbers per object, so a load or copy also has to fill a container of its
    // own for each one.
    std::vector<float> resistances;
    static void Reflect(engine::Fields<Health>& fields) {
        fields.Base<engine::Behaviour>();
        fields.Field("hitPoints", &Health::hitPoints);
        fields.Field("armour", &Health::armour);
        fields.Field("resistances", &Health::resistances);
    }
};
class Label : public engine::Behaviour {
public:
    std::string text;
    int kind = 0;
    static void Reflect(engine::Fields<Label>& fields) {
        fields.Base<engine::Behaviour>();
        fields.Field("text", &Label::text);
        fields.Field("kind", &Label::kind);
    }
};
class Link : public engine::Behaviour {
public:
    // ObjectNode writes the same object id for both references: this one means the object itself,
    // the other the Health component on it, so both kinds of lookup are exercised.
    engine::Ref<engine::GameObject> target;
    engine::Ref<Health> health;
    static void Reflect(engine::Fields<Link>& fields) {
        fields.Base<engine::Behaviour>();
        fields.Field("target", &Link::target);
        fields.Field("health", &Link::health);
    }
};
class Curve : public engine::Behaviour {
public:
    engine::AnimationCurve curve;
    engine::Color tint;
    static void Reflect(engine::Fields<Curve>& fields) {
        fields.Base<engine::Behaviour>();
        fields.Field("curve", &Curve::curve);
        fields.Field("tint", &Curve::tint);
    }
};
// Both benchmarks call this, since either may be run alone, and the library may enter a benchmark
// function several times while it settles the iteration count. Registering a class again must
// therefore stay harmless.
void RegisterBenchClasses() {
    GLOAM_REGISTER_COMPONENT(Mover);
    GLOAM_REGISTER_COMPONENT(Health);
    GLOAM_REGISTER_COMPONENT(Label);
    GLOAM_REGISTER_COMPONENT(Link);
    GLOAM_REGISTER_COMPONENT(Curve);
}

using nlohmann::json;

// Object `id`, whose Link refers to object `linked`.
json ObjectNode(int id, int linked) {
    // The JSON library turns a brace list into an object when every element is a pair starting
    // with a string, and into an array otherwise. So {"id", id} becomes a member, while {id, 0, 1}
    // becomes a list of three numbers; the nesting of the braces matters.
    return {{"id", id},
            {"name", "Object " + std::to_string(id)},
            {"transform", {{"localPosition", {id, 0, 1}}}},
            {"components",
             {{{"class", "Mover"}, {"speed", 2.5}, {"direction", {0, 0, 1}}},
              {{"class", "Health"}, {"hitPoints", 30}, {"armour", 2}, {"resistances", {10, 20, 0}}},
              {{"class", "Label"}, {"text", "label"}, {"kind", id % 4}},
              {{"class", "Link"}, {"target", linked}, {"health", linked}},
              {{"class", "Curve"}, {"curve", {{0, 0, 0, 1}, {1, 1, 1, 0}}}, {"tint", {1, 0.5, 0.25, 1}}}}}};
}

// A content folder of its own with a scene of `objects` roots and a prefab of `prefabObjects` objects.
class BenchContent {
public:
    // The process id keeps benchmarks running side by side out of each other's folder. Within one
    // process the path is the same each time, so only one BenchContent may be alive at once: the
    // first to go deletes the folder.
    BenchContent(int objects, int prefabObjects)
        : root_(std::filesystem::temp_directory_path() / ("gloam-bench-assets-" + std::to_string(::getpid()))) {
        json scene = {{"objects", json::array()}};
        // Each object links seven places ahead and wraps round: of 2000 objects, 0 links to 7 and
        // 1995 to 2. Most links thus name an object that comes later in the file. With a single
        // object the link points to itself.
        for (int i = 0; i < objects; ++i) scene["objects"].push_back(ObjectNode(i, (i + 7) % objects));
        // Big is the only entry, so it has build index 0, the one the scene benchmark loads.
        Write("scenes/index.json", json{{"scenes", {"Big"}}});
        Write("scenes/Big.json", scene);
        // A root with children of children, every Link pointing inside the prefab.
        json prefab = ObjectNode(0, prefabObjects - 1);
        json* parent = &prefab;
        for (int i = 1; i < prefabObjects; ++i) {
            (*parent)["children"].push_back(ObjectNode(i, i - 1));
            // Every seventh object becomes the parent of the next seven: 1 to 7 hang under the
            // root, 8 to 14 under 7, and 43 to 49 under 42. The pointer stays valid because the
            // array holding the new parent gets no further elements; later ones go into that
            // parent's own children.
            if (i % 7 == 0) parent = &(*parent)["children"].back();
        }
        Write("prefabs/Squad.json", prefab);
    }
    ~BenchContent() { std::filesystem::remove_all(root_); }
    BenchContent(const BenchContent&) = delete;
    BenchContent& operator=(const BenchContent&) = delete;

    std::string path() const { return root_.string(); }

private:
    void Write(const std::string& relative, const json& document) {
        std::filesystem::create_directories((root_ / relative).parent_path());
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before anything reads it.
        std::ofstream(root_ / relative) << document.dump();
    }

    std::filesystem::path root_;
};

constexpr int kSceneObjects = 2000;
constexpr int kPrefabObjects = 50;

// Reading, parsing and building the scene file with its Awake and OnEnable calls; the previous copy of the
// scene is unloaded on each load, as a level reload does. Time per object.
void BM_LoadScene2000Objects5Components(benchmark::State& state) {
    RegisterBenchClasses();
    // Declared before the application and so destroyed after it: the folder exists for as long as
    // the application does.
    BenchContent content(kSceneObjects, kPrefabObjects);
    engine::Application app({.seed = 0, .version = "bench", .persistentDataPath = {}, .contentPath = content.path()});
    engine::SceneLoader::RegisterContentScenes(app);
    for (auto _ : state) app.sceneManager().LoadNow(0);
    // Checked after the loop, outside the timing. A scene that loaded with problems may have
    // skipped work, so its time is marked as an error instead of being reported as a result.
    if (!app.GetService<engine::AssetDatabase>().report().empty()) state.SkipWithError("the scene has problems");
    state.SetItemsProcessed(state.iterations() * kSceneObjects);
}
BENCHMARK(BM_LoadScene2000Objects5Components)->Unit(benchmark::kMillisecond);

// Copying a 50-object prefab template with every field and reference; copies are cleared now and then
// outside the timing. Time per object.
void BM_Instantiate50ObjectPrefab(benchmark::State& state) {
    RegisterBenchClasses();
    // One scene object will do, as this benchmark never loads the scene.
    BenchContent content(1, kPrefabObjects);
    engine::Application app({.seed = 0, .version = "bench", .persistentDataPath = {}, .contentPath = content.path()});
    // Loading the template happens before the loop, so only the copying is timed. The reference is
    // used again after every UnloadAll below, so the template has to outlive the scenes' objects.
    engine::GameObject& squad = app.GetService<engine::AssetDatabase>().LoadPrefab("prefabs/Squad");
    int copies = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&engine::Instantiate(squad));
        // Clearing after every 100 copies keeps the scene at 5000 copied objects or fewer, and
        // makes the cost of pausing the timer rare.
        if (++copies % 100 != 0) continue;
        state.PauseTiming();
        app.sceneManager().UnloadAll();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPrefabObjects);
}
BENCHMARK(BM_Instantiate50ObjectPrefab)->Unit(benchmark::kMicrosecond);

}  // namespace bench_assets
