#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/EventManager.h"
#include "game/progression/PlayerState.h"

namespace {

// A HUD of 200 elements: 20 panels (canvas group, background image), each with four bars (filled images),
// four labels and a coin text with an inline sprite.
struct Hud {
    static constexpr int kPanels = 20;

    explicit Hud(engine::Application& app) : canvases(app.GetService<engine::CanvasRegistry>()) {
        auto& canvas = engine::GameObject::Create("HUD").AddComponent<engine::Canvas>();
        for (int p = 0; p < kPanels; ++p) {
            engine::GameObject& panel = Element("Panel", canvas.transform(), {10.0f + 90.0f * static_cast<float>(p), 900}, {80, 160});
            panel.AddComponent<engine::CanvasGroup>();
            panel.AddComponent<engine::Image>();
            for (int i = 0; i < 4; ++i) {
                auto& bar = Element("Bar", panel.transform(), {0, 30.0f * static_cast<float>(i)}, {70, 10}).AddComponent<engine::Image>();
                bar.SetType(engine::Image::Type::Filled);
                bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
                bars.push_back(&bar);
                auto& label = Element("Label", panel.transform(), {0, 30.0f * static_cast<float>(i) + 12}, {70, 16})
                                  .AddComponent<engine::Text>();
                label.SetFontSize(14);
                label.SetText("HP " + std::to_string(i));
                labels.push_back(&label);
            }
            Element("Coins", panel.transform(), {0, 140}, {80, 20}).AddComponent<engine::Text>().SetText("<sprite=0> 120");
        }
    }

    static engine::GameObject& Element(const char* name, engine::Transform& parent, engine::Vector2 position,
                                       engine::Vector2 size) {
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return object;
    }

    engine::CanvasRegistry& canvases;
    std::vector<engine::Image*> bars;
    std::vector<engine::Text*> labels;
};

// The canvases' update with nothing changed: layout checks only, no mesh rebuilt.
void BM_HudFrameUnchanged(benchmark::State& state) {
    engine::Application app;
    Hud hud(app);
    app.Tick();
    std::uint64_t before = hud.canvases.meshRebuilds();
    for (auto _ : state) hud.canvases.UpdateCanvases();
    state.counters["rebuilds_per_frame"] =
        benchmark::Counter(static_cast<double>(hud.canvases.meshRebuilds() - before) / static_cast<double>(state.iterations()));
    state.counters["elements"] = 200;
}
BENCHMARK(BM_HudFrameUnchanged);

// One text and one fill change each frame: two rebuilds.
void BM_HudFrameTextAndFillChanging(benchmark::State& state) {
    engine::Application app;
    Hud hud(app);
    app.Tick();
    std::uint64_t before = hud.canvases.meshRebuilds();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        hud.labels[7]->SetText("HP " + std::to_string(frame));
        hud.bars[13]->SetFillAmount(static_cast<float>(frame % 100) / 100.0f);
        hud.canvases.UpdateCanvases();
    }
    state.counters["rebuilds_per_frame"] =
        benchmark::Counter(static_cast<double>(hud.canvases.meshRebuilds() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HudFrameTextAndFillChanging);

// A whole engine frame with the HUD standing still, for the share the UI takes of it.
void BM_HudWholeFrameUnchanged(benchmark::State& state) {
    engine::Application app;
    Hud hud(app);
    app.Tick();
    for (auto _ : state) app.Tick();
}
BENCHMARK(BM_HudWholeFrameUnchanged);

// The 200 elements beside the game's own HUD (counters, bars, encounter bar, quest panel, buff strip, screen
// pulse, header, banner) over the shipped hero at full health: whole frames with nothing changing rebuild no
// mesh.
void BM_HudWithGamePiecesWholeFrameUnchanged(benchmark::State& state) {
    engine::ApplicationOptions options;
    options.contentPath = GLOAM_SOURCE_DIR "/content";
    engine::Application app(options);
    engine::GameObject::Create("EventManager").AddComponent<gloam::EventManager>();
    engine::GameObject::Create("PlayerState").AddComponent<gloam::PlayerState>();
    auto& assets = app.GetService<engine::AssetDatabase>();
    engine::Instantiate(assets.LoadPrefab("prefabs/Hero"));
    engine::Instantiate(assets.LoadPrefab("prefabs/ui/HUDCanvas"));
    Hud hud(app);
    for (int i = 0; i < 120; ++i) app.Tick();
    std::uint64_t before = hud.canvases.meshRebuilds();
    for (auto _ : state) app.Tick();
    state.counters["rebuilds_per_frame"] =
        benchmark::Counter(static_cast<double>(hud.canvases.meshRebuilds() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HudWithGamePiecesWholeFrameUnchanged);

}  // namespace
