#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "game/combat/Bullet.h"
#include "game/combat/Damage.h"
#include "game/enemies/OctoBossCharacter.h"
#include "game/foundation/ObjectPooler.h"
#include "game/hero/PlayerCharacter.h"
#include "game/persistence/SaveSystem.h"
#include "tests/support/SceneIndex.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::Vector3;

constexpr float kFrame = engine::Application::kDefaultFrameSeconds;
// The shipped enemy bullet: its speed, the boss gun's range and the bullet's trigger radius.
constexpr float kSpeed = 12.0f;
constexpr float kRange = 22.0f;
constexpr float kRadius = 0.1f;
constexpr float kMuzzleHeight = 1.5f;
// Past the intro: the boss has jumped into the arena and fights in waves.
constexpr int kIntroFrames = 600;
// Fifteen seconds of the fight, each run from a fresh boot: the same frames every time.
constexpr int kFightFrames = 900;

// Bullet i leaves the muzzle along a fan of its own round the boss.
Vector3 FanDirection(int i) {
    return engine::Quaternion::AngleAxis(static_cast<float>(i % 72) * 5.0f, Vector3::up()) * Vector3::forward();
}

// The shipped octopus arena booted as the game boots it, the hero standing where it starts and unable to die,
// played past the intro so that the boss attacks in waves.
struct OctoFight {
    gloam::testing::TempDirectory saves;
    std::unique_ptr<engine::Application> app;
    std::ostringstream out;
    gloam::OctoBossCharacter* boss = nullptr;

    OctoFight() {
        gloam::SaveSystem::SetLoadLastCheckpointOnNextStart(false);
        gloam::SaveSystem::SetLoadNextLevelDataOnNextStart(false);
        gloam::HeadlessRunOptions options;
        options.contentDir = GLOAM_SOURCE_DIR "/content";
        options.saveDir = saves.string();
        options.scene = gloam::testing::BuildIndexOf("levels/OctoBossArena");
        options.limited = true;
        options.seed = 7;
        app = std::make_unique<engine::Application>(gloam::AppOptions(options));
        gloam::BootGame(*app, options, out);
        boss = engine::FindObjectOfType<gloam::OctoBossCharacter>(true);
        for (int i = 0; i < kIntroFrames; ++i) app->Tick(kFrame);
        // After the intro, which sets the hero's invulnerability back when it ends; nor can the boss die, so
        // the fight goes on for as long as it is measured.
        if (auto* hero = engine::FindObjectOfType<gloam::PlayerCharacter>()) hero->Invulnerable = true;
        boss->Invulnerable = true;
    }

    Vector3 Muzzle() const { return boss->transform().position() + Vector3(0, kMuzzleHeight, 0); }
};

// Keeps `count` of the shipped enemy bullets in flight from the boss, on top of what its waves fire: each
// that vanishes (past its range, or into a wall or the hero) is fired again from the pool.
class Volley {
public:
    Volley(OctoFight& fight, int count) : fight_(fight), count_(count) {
        template_ = &fight.app->GetService<engine::AssetDatabase>().LoadPrefab("prefabs/EnemyBullet");
        for (int i = 0; i < count_; ++i) Fire(i);
    }

    void Refill() {
        for (int i = 0; i < count_; ++i) {
            gloam::Bullet* bullet = bullets_[static_cast<std::size_t>(i)].Get();
            if (bullet == nullptr || !bullet->gameObject().activeSelf()) Fire(i);
        }
    }

private:
    void Fire(int i) {
        engine::GameObject* object = gloam::ObjectPooler::SharedInstance()->GetPooledObject(*template_);
        auto* bullet = object->GetComponent<gloam::Bullet>();
        if (static_cast<int>(bullets_.size()) <= i) bullets_.push_back(bullet);
        bullets_[static_cast<std::size_t>(i)] = bullet;
        object->transform().SetPosition(fight_.Muzzle());
        bullet->SetupUsingDirection(FanDirection(i), 1, 1, damage_, kRange, 1, nullptr, nullptr, nullptr, nullptr, {}, kSpeed);
        object->SetActive(true);
    }

    OctoFight& fight_;
    int count_;
    engine::GameObject* template_ = nullptr;
    std::shared_ptr<gloam::Damage> damage_ = std::make_shared<gloam::Damage>(6.0f);
    std::vector<engine::Ref<gloam::Bullet>> bullets_;
};

// The fight's whole frame through the game's loop: the boss's machine and waves, the hero, camera and HUD, and
// every bullet's flight and its trigger contacts.
void BM_OctoFightFrame(benchmark::State& state) {
    OctoFight fight;
    Volley volley(fight, static_cast<int>(state.range(0)));
    fight.app->Tick(kFrame);
    for (auto _ : state) {
        fight.app->Tick(kFrame);
        volley.Refill();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OctoFightFrame)->Arg(0)->Arg(100)->Arg(300)->Iterations(kFightFrames)->Unit(benchmark::kMicrosecond);

// The floor of that frame: the same fight through the game's loop, with the volley issued directly instead of
// as bullets: the same shots moved along the same fans, one sphere overlap each for its contacts (a shot that
// meets a collider is fired again, as is one past its range).
void BM_OctoFightFloor(benchmark::State& state) {
    OctoFight fight;
    const int count = static_cast<int>(state.range(0));
    std::vector<Vector3> positions(static_cast<std::size_t>(count), fight.Muzzle());
    std::vector<float> travelled(static_cast<std::size_t>(count), 0.0f);
    std::vector<Vector3> directions;
    for (int i = 0; i < count; ++i) directions.push_back(FanDirection(i));
    std::array<engine::Ref<engine::Collider>, 16> hits;
    const float step = kSpeed * kFrame;
    fight.app->Tick(kFrame);
    for (auto _ : state) {
        fight.app->Tick(kFrame);
        for (int i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(i);
            positions[at] += directions[at] * step;
            travelled[at] += step;
            const int touched = engine::Physics::OverlapSphereNonAlloc(positions[at], kRadius, hits);
            if (touched == 0 && travelled[at] < kRange) continue;
            positions[at] = fight.Muzzle();
            travelled[at] = 0.0f;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_OctoFightFloor)->Arg(100)->Arg(300)->Iterations(kFightFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
