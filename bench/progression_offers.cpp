#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Application.h"
#include "game/progression/UpgradeExtensions.h"
#include "game/progression/UpgradeMeleePowerSlash.h"
#include "game/progression/UpgradeRangedShrapnelBullet.h"
#include "game/progression/UpgradeRangedTrackingBullet.h"

namespace {

using gloam::UpgradeExtensions;

// A default table of n two-level upgrades and an owned list of n / 4 upgrades of other classes, each with
// a requirement and a block, so every class lookup of the offer steps walks the whole owned list.
struct Offers {
    explicit Offers(int upgrades) {
        engine::ApplicationOptions options;
        options.seed = 1;
        options.version = "bench";
        app = std::make_unique<engine::Application>(options);
        table = engine::DataAsset::Create<gloam::UpgradesTable>();
        auto required = engine::DataAsset::Create<gloam::UpgradeRangedShrapnelBullet>();
        for (int i = 0; i < upgrades; ++i) {
            auto upgrade = engine::DataAsset::Create<gloam::UpgradeMeleePowerSlash>();
            upgrade->levels.resize(2);
            if (i % 10 == 0) upgrade->requiresUpgrades = {required};
            table->upgrades.Add({upgrade, {1.0f, 0.5f}}, 1.0f + static_cast<float>(i % 7));
        }
        for (int i = 0; i < upgrades / 4; ++i) {
            auto owned = engine::DataAsset::Create<gloam::UpgradeRangedTrackingBullet>();
            owned->levels = {{}, {}};
            owned->blocksUpgrades = {required};
            this->owned.push_back(owned);
        }
        pool = UpgradeExtensions::GetHelper(table->upgrades);
    }
    std::unique_ptr<engine::Application> app;
    std::shared_ptr<gloam::UpgradesTable> table;
    gloam::UpgradeList owned;
    gloam::UpgradePool pool;
};

// The default preroll: a copy of the pool without unmet requirements and blocks, and three distinct cards.
void BM_DrawAnOfferFromAPool(benchmark::State& state) {
    Offers offers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        gloam::UpgradePool copy(offers.pool);
        UpgradeExtensions::RemoveRequiredNotMet(copy, offers.owned);
        UpgradeExtensions::RemoveBlockedBy(copy, offers.owned);
        benchmark::DoNotOptimize(copy.GetWeightedItems(3, false));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawAnOfferFromAPool)->Arg(16)->Arg(128)->Arg(1024)->Unit(benchmark::kMicrosecond);

// After a choice: the pool's levels, maximum levels and weights brought up to date with the owned list.
void BM_RefreshThePoolAfterAChoice(benchmark::State& state) {
    Offers offers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        UpgradeExtensions::UpdateLevels(offers.pool, offers.owned);
        UpgradeExtensions::RemoveMaxLevel(offers.pool, offers.owned);
        benchmark::DoNotOptimize(UpgradeExtensions::UpdateWeights(offers.pool, offers.table->upgrades));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefreshThePoolAfterAChoice)->Arg(16)->Arg(128)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace
