/*
 * Checks how stat bars and floating texts look over time, using small UI hierarchies built in
 * code. Bars are driven either by calling Set directly or through an enemy's hit points and damage
 * events, and the tests step the clock to sample the delayed hit fill, the separators and the
 * visibility. Floating texts are taken from a factory backed by an object pool, shown, and
 * followed until they return to it. SetUp loads the level with an EventManager before every test,
 * so the bodies start with a ready canvas.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/BreakableObject.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/ObjectPooler.h"
#include "game/ui/AnimatedProgressBar.h"
#include "game/ui/EnemyUILoader.h"
#include "game/ui/FloatingTextFactory.h"
#include "game/ui/MultiText.h"
#include "game/ui/SingleText.h"
#include "tests/game/ui/UIFixture.h"

namespace {

using namespace gloam;
using namespace gloam::testing;

// The smallest enemy that can be created: the empty override gives it no states, so only the test
// changes its hit points.
class Crab final : public EnemyCharacter {
protected:
    void SetupStateMachine() override {}
};

class StatBarsTest : public UIFixture {
protected:
    void SetUp() override {
        LoadLevel(GameplayType::PC, [this] { Create("Events").AddComponent<EventManager>(); });
    }

    // A bar 300 wide with its hit fill, its text and a separator template.
    AnimatedProgressBar& MakeBar(engine::Transform& parent) {
        engine::RectTransform& root = Element("Bar", parent, {0, 0, 300, 20});
        auto& bar = root.gameObject().AddComponent<AnimatedProgressBar>();
        bar.hitBackground = &Element("Hit", root.transform(), {0, 0, 300, 20}).gameObject().AddComponent<engine::Image>();
        // The group sits on the hit fill's own object, so fading it leaves the foreground and the
        // text alone.
        bar.hitCanvasGroup = &bar.hitBackground->gameObject().AddComponent<engine::CanvasGroup>();
        bar.foreground = &Element("Fill", root.transform(), {0, 0, 300, 20}).gameObject().AddComponent<engine::Image>();
        engine::RectTransform& label = Element("Label", root.transform(), {0, 0, 300, 20});
        label.gameObject().AddComponent<engine::Text>();
        label.gameObject().AddComponent<SingleText>();
        // The bar is handed the label's GameObject and reaches the SingleText on it through the
        // ITextBox interface, so that component has to be added first.
        bar.textBox = SerializableInterface<ITextBox>(engine::Ref<engine::GameObject>(&label.gameObject()));
        bar.separatorContainer = &root;
        engine::RectTransform& mark = Element("Mark", root.transform(), {0, 3, 2, 14});
        // The template stays inactive, which keeps it out of searches that look for active objects
        // only.
        mark.gameObject().SetActive(false);
        bar.separatorPrefab = &mark;
        return bar;
    }

    // Positions come in the order the bar keeps its marks, so the comparisons check order as well
    // as spacing.
    std::vector<float> MarkXs(const AnimatedProgressBar& bar) {
        std::vector<float> xs;
        for (const auto& mark : bar.separators()) xs.push_back(mark->anchoredPosition.x);
        return xs;
    }
};

TEST_F(StatBarsTest, AHitShowsTheLostPartThenTheHitFillSlidesAfterTheValue) {
    AnimatedProgressBar& bar = MakeBar(canvas->transform());
    // Fills the bar and lets it settle, so the hit below starts from a hit fill of exactly 1.
    bar.Set(100, 100);
    StepSeconds(1.0f);
    bar.Set(60, 100);
    EXPECT_FLOAT_EQ(bar.progress(), 0.6f);
    EXPECT_FLOAT_EQ(bar.hitBackground->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(bar.hitCanvasGroup->alpha(), 1.0f);
    StepSeconds(0.1f);
    bar.Set(40, 100);  // restarts from where the hit fill is, after a fresh 0.3 s
    // This is 0.38 s after the first hit but only 0.28 s after the second. The fill would already
    // be moving if the second hit had not restarted the 0.3 s hold.
    StepSeconds(0.28f);
    EXPECT_FLOAT_EQ(bar.hitBackground->fillAmount(), 1.0f) << "still holding";
    // Now 0.48 s after the second hit, the fill is on its way from 1.0 down to 0.4, so only a
    // range is checked.
    StepSeconds(0.2f);
    EXPECT_LT(bar.hitBackground->fillAmount(), 1.0f);
    EXPECT_GT(bar.hitBackground->fillAmount(), 0.4f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(bar.hitBackground->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(bar.hitCanvasGroup->alpha(), 0.0f);
    EXPECT_EQ(bar.textBox.type()->text(), "40/100");

    // Deactivated to check that no slide is left pending on a bar that isn't shown. The value of
    // -0.5 is written as 0 in the text.
    bar.gameObject().SetActive(false);
    bar.Set(-0.5f, 10);
    EXPECT_FLOAT_EQ(bar.hitBackground->fillAmount(), bar.progress()) << "an inactive bar takes the value at once";
    EXPECT_EQ(bar.textBox.type()->text(), "0/10");
}

TEST_F(StatBarsTest, SeparatorsSpreadEvenlyAndTheirCountNeverFalls) {
    AnimatedProgressBar& bar = MakeBar(canvas->transform());
    bar.Set(150, 150);
    EXPECT_TRUE(bar.separators().empty());
    bar.Set(300, 300);
    // With n marks the 300-wide bar is cut into n + 1 equal parts: two marks stand at multiples of
    // 300 / 3 = 100.
    EXPECT_EQ(MarkXs(bar), (std::vector<float>{100, 200}));
    bar.Set(500, 500);
    // The drop from 500 to 200 keeps the four marks made for 500, now at multiples of 300 / 5 =
    // 60.
    bar.Set(200, 200);
    EXPECT_EQ(MarkXs(bar), (std::vector<float>{60, 120, 180, 240})) << "four marks, at fifths";
    // Replaced marks are gone only after a frame has passed, so the count waits for one.
    StepFrames(1);
    int live = 0;
    for (engine::RectTransform* mark : engine::FindObjectsOfType<engine::RectTransform>()) live += mark->name() == "Mark" ? 1 : 0;
    EXPECT_EQ(live, 4) << "the four marks; the old ones are gone";
}

TEST_F(StatBarsTest, AnEnemysBarsShowFromItsFirstHitUntilItDies) {
    auto makeCrab = [&](const char* name) -> Crab& {
        auto& crab = Create(name).AddComponent<Crab>();
        crab.hitPoints.baseValue = 50;
        crab.hitPoints.SetCurrentValue(50);
        auto& holder = Create("Bars");
        holder.transform().SetParent(crab.transform(), false);
        auto& loader = holder.AddComponent<EnemyUILoader>();
        // Makes the loader use the options set here, so the test doesn't depend on the game's
        // settings.
        loader.overrideGameSettings = true;
        loader.overrideBarOptions.displayMode = StatBarOptions::Mode::DisplayOnHit;
        loader.overrideBarOptions.textModule = false;
        AnimatedProgressBar& bar = MakeBar(holder.transform());
        loader.hitPointsBar = SerializableInterface<IProgressBar>(engine::Ref<engine::GameObject>(&bar.gameObject()));
        return crab;
    };
    Crab& crab = makeCrab("Crab");
    Crab& other = makeCrab("Other");
    StepFrames(1);
    // The search includes inactive objects, because the bar is hidden until the first hit.
    auto* bar = crab.GetComponentInChildren<AnimatedProgressBar>(true);
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_FALSE(bar->textModuleActive());
    EXPECT_FLOAT_EQ(bar->progress(), 1.0f) << "attached to the hit points";
    // Both enemies' loaders are present when the event is raised, so each has to compare the
    // event's object with its own character.
    EventManager::TriggerEvent(EventManager::OnCharacterTakesPremitigateDamage, EventParam(&other.gameObject(), {}));
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "another's hit";
    EventManager::TriggerEvent(EventManager::OnCharacterTakesPremitigateDamage, EventParam(&crab.gameObject(), {}));
    EXPECT_TRUE(bar->gameObject().activeSelf());
    // 25 of 50 gives 0.5, and the bar follows at once, without a frame in between.
    crab.hitPoints.SetCurrentValue(25);
    EXPECT_FLOAT_EQ(bar->progress(), 0.5f);
    crab.Kill();
    StepFrames(1);
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(StatBarsTest, FloatingTextsComeStyledFromThePoolAndReturnAfterTheirShow) {
    // The pooler only has to exist in the scene for the factory's texts; the test never calls it.
    auto& pooler = Create("Pooler").AddComponent<ObjectPooler>();
    (void)pooler;
    auto& factory = Create("Factory").AddComponent<FloatingTextFactory>();
    EXPECT_EQ(factory.GetDamageFloatingText("12"), nullptr) << "no template: a warning, no text";
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 1u);

    auto& prefab = Create("Label");
    prefab.AddComponent<engine::RectTransform>();
    auto& label = prefab.AddComponent<FloatingText>();
    label.canvasGroup = &prefab.AddComponent<engine::CanvasGroup>();
    auto& layers = Create("Layers");
    layers.transform().SetParent(prefab.transform(), false);
    label.text = &layers.AddComponent<MultiText>();
    for (const char* name : {"White", "Outline"}) {
        auto& layer = Create(name);
        layer.transform().SetParent(layers.transform(), false);
        (std::string(name) == "White" ? label.text->whiteText : label.text->coloredText) = &layer.AddComponent<engine::Text>();
    }
    // Copies start hidden like their template and appear only when a Show call activates them.
    prefab.SetActive(false);
    factory.floatingTextPrefab = &prefab;
    auto css = engine::DataAsset::Create<FloatingTextCSS>();
    // The message replaces {0}, so "7" becomes "+7".
    css->wrapper = "+{0}";
    css->outlineActive = false;
    css->floatingEaseCSS = Style(0.5f);
    css->floatingDistance = AmountFloatVar(2.0f);
    factory.criticalCSS = css;

    FloatingText* shown = factory.GetCriticalFloatingText("7");
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, &label) << "a pooled copy";
    EXPECT_EQ(shown->text->text(), "+7");
    EXPECT_FALSE(shown->text->coloredText->gameObject().activeSelf());
    EXPECT_FALSE(shown->gameObject().activeSelf()) << "not shown yet";
    shown->ShowAsStatus({1, 2, 3}, 0.0f, true);
    EXPECT_TRUE(shown->gameObject().activeSelf());
    // Stops game time to show that the rise doesn't depend on it. From y = 2 over a distance of 2
    // in 0.5 s, the text should be near 3 after 0.25 s.
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(0.25f);
    EXPECT_NEAR(shown->transform().position().y, 3.0f, 0.1f) << "halfway up on real time while paused";
    EXPECT_FLOAT_EQ(shown->transform().position().x, 1.0f);
    // 0.6 s in total, past the 0.5 s show, so the text has reached y = 4 and been returned.
    StepSeconds(0.35f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(shown->gameObject().activeSelf()) << "back in the pool";
    EXPECT_EQ(shown->transform().position(), engine::Vector3(1, 4, 3));
    EXPECT_EQ(factory.GetCriticalFloatingText("8"), shown) << "handed out again";
    // The wrapper is skipped for an empty message, which would otherwise read "+".
    EXPECT_EQ(factory.GetFloatingText("", css.get())->text->text(), "") << "an empty message stays bare";
}

}  // namespace
