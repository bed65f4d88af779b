/*
 * Times whole application frames with a steady crowd of bullets passing through enemies. The field
 * sets up the event bus, the object pool, a grid of enemies and an inactive bullet template, then
 * fires a first volley. Each frame ticks the application and refires the bullets that have gone
 * inactive, taking their replacements from the pool. A damage listener counts the hits, so the
 * report also shows how much contact the timed frames contained.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/Bullet.h"
#include "game/combat/Character.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/ObjectPooler.h"

namespace {

using engine::Vector3;

constexpr int kBullets = 300;
constexpr int kEnemies = 40;

class Target final : public gloam::Character, public gloam::IEnemy {
public:
    void HookToAnimationEvents() override {}
};

// 40 enemies spread over a 20 × 20 field and 300 piercing bullets crossing it; every bullet that vanishes
// past its range is fired again at once, so 300 are always in flight and a few dozen touch an enemy in
// every frame (one physics step per frame).
class Field {
public:
    Field() {
        // Making the fixed step equal to the frame time is what gives one physics step per frame.
        // The application member already exists here, since members are built before the
        // constructor's body runs.
        engine::Time::SetFixedDeltaTime(engine::Application::kDefaultFrameSeconds);
        engine::GameObject::Create("Bus").AddComponent<gloam::EventManager>();
        engine::GameObject::Create("Pool").AddComponent<gloam::ObjectPooler>();
        for (int i = 0; i < kEnemies; ++i) {
            engine::GameObject& enemy = engine::GameObject::Create("Enemy");
            enemy.tag = "Enemy";
            enemy.SetLayer(8);
            // Eight columns 2.5 apart and five rows 4 apart; the row relies on integer division.
            // Enemy 0 stands at (-9, -8) in x and z, enemy 39 at (8.5, 8).
            enemy.transform().SetPosition({static_cast<float>(i % 8) * 2.5f - 9, 0, static_cast<float>(i / 8) * 4 - 8});
            auto& collider = enemy.AddComponent<engine::SphereCollider>();
            collider.SetCenter({0, 1, 0});
            collider.SetIsTrigger(true);
            // Hit points are so high that hits of 1 damage cannot wear an enemy down, which keeps
            // the crowd constant through the run.
            enemy.AddComponent<Target>().hitPoints = gloam::PointsWithUIStat("HitPoints", 1e9f);
        }
        engine::GameObject& templates = engine::GameObject::Create("Templates");
        templates.SetActive(false);
        template_ = &engine::GameObject::Create("Bullet", templates.transform());
        template_->AddComponent<engine::Rigidbody>();
        auto& collider = template_->AddComponent<engine::SphereCollider>();
        collider.SetRadius(0.1f);
        collider.SetIsTrigger(true);
        template_->AddComponent<gloam::Bullet>();
        for (int i = 0; i < kBullets; ++i) Fire(i);
        app_.Tick();
    }

    void Frame() {
        app_.Tick();
        for (int i = 0; i < kBullets; ++i) {
            if (!bullets_[static_cast<std::size_t>(i)]->gameObject().activeSelf()) Fire(i);
        }
    }

private:
    // Bullet i starts on the field's edge, heading across it at a slant of its own.
    void Fire(int i) {
        auto* object = gloam::ObjectPooler::SharedInstance()->GetPooledObject(*template_);
        auto* bullet = object->GetComponent<gloam::Bullet>();
        // The list grows by one slot at a time, so the first volley must be fired in index order
        // from 0. Later calls replace the entry, as the pool may hand out a different object.
        if (static_cast<int>(bullets_.size()) <= i) bullets_.push_back(bullet);
        bullets_[static_cast<std::size_t>(i)] = bullet;
        const float lane = static_cast<float>(i % 60) / 3 - 10;
        object->transform().SetPosition({lane, 1, -12});
        // Slant runs from -0.3 to 0.3 in seven steps. Sixty lanes and seven slants share no
        // factor, so the five bullets of a lane all differ: 0, 60, 120, 180 and 240 give
        // remainders 0, 4, 1, 5 and 2.
        const Vector3 direction{static_cast<float>(i % 7 - 3) * 0.1f, 0, 1};
        bullet->SetupUsingDirection(direction, 1, 1, std::make_shared<gloam::Damage>(1.0f), 20, 1, nullptr,
                                    gloam::Attack::Piercing::On(1000), nullptr, nullptr, {}, -1);
        // Activated last, so the bullet already has its position and settings when it goes live.
        object->SetActive(true);
    }

    engine::Application app_;
    engine::GameObject* template_ = nullptr;
    std::vector<gloam::Bullet*> bullets_;
};

void BM_300BulletsInFlight(benchmark::State& state) {
    Field field;
    int hits = 0;
    // The field must be built first, because its constructor creates the event manager this call
    // registers with.
    gloam::EventManager::StartListening(gloam::EventManager::OnCharacterTakesDamage,
                                        gloam::EventHandler([&hits](const gloam::EventParam&) { ++hits; }));
    for (auto _ : state) field.Frame();
    state.counters["hits/frame"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_300BulletsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
