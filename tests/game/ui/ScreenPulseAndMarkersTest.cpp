/*
 * Tests the red vignette that pulses on damage and at low health, the region markers that fade in
 * near the hero, and the header that makes room for the encounter bar. LoadPulse builds the shared
 * scene on top of the HUD level, and each test can add its own objects through a callback. The
 * tests then move the hero, set hit points or raise events, step time, and read alpha, scale,
 * position and the effect's playing and cooldown states. Their expected times come from the
 * durations given to the styles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/combat/Damage.h"
#include "game/foundation/BatchUpdater.h"
#include "game/ui/DamageScreenPulseCss.h"
#include "game/ui/InGameHeaderUX.h"
#include "game/ui/PulsatingEffect.h"
#include "game/ui/RegionIndicatorUX.h"
#include "game/ui/ScreenPulseUX.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using gloam::EventManager;

// Each call makes a new asset. Cooldowns are kept per style, so two styles with equal values still
// count as different ones.
std::shared_ptr<gloam::DamageScreenPulseCss> PulseStyle(float duration = 1.0f, float cooldown = 0.5f) {
    auto css = engine::DataAsset::Create<gloam::DamageScreenPulseCss>();
    css->duration = duration;
    css->cooldown = cooldown;
    return css;
}

// The HUD's vignette and screen pulse over a hero of 100 hit points, a region marker 20 units away and the
// level header.
class ScreenPulseAndMarkersTest : public gloam::testing::HudFixture {
protected:
    // `extra` runs after the pulse is wired but before any frame is stepped here, so it can still
    // change the thresholds or place the hero and markers.
    void LoadPulse(std::function<void()> extra = nullptr) {
        LoadHud([this, extra] {
            Create("Batches").AddComponent<gloam::BatchUpdater>();
            engine::RectTransform& screen = Element("Vignette", canvas->transform(), {0, 0, 1920, 1080});
            screen.gameObject().AddComponent<engine::Image>();
            vignette = &screen.gameObject().AddComponent<gloam::PulsatingEffect>();
            pulse = &screen.gameObject().AddComponent<gloam::ScreenPulseUX>();
            pulse->pulsatingEffect = vignette;
            pulse->lowHealthPulseCss = lowHealth;
            if (extra) extra();
        });
    }

    gloam::RegionIndicatorUX& MakeMarker(engine::Vector3 at) {
        engine::GameObject& object = Create("Marker");
        object.transform().SetPosition(at);
        // A rest scale other than 1 lets the test tell a return to the marker's own scale from a
        // reset to 1.
        object.transform().SetLocalScale(engine::Vector3(2, 2, 2));
        auto& marker = object.AddComponent<gloam::RegionIndicatorUX>();
        marker.canvasGroup = &object.AddComponent<engine::CanvasGroup>();
        marker.fadeCSS = Style(0.2f, false);
        auto& grow = object.AddComponent<gloam::TransformScaleTween>();
        grow.target = &object.transform();
        grow.css = Style(0.5f, false);
        marker.tween = &grow;
        return marker;
    }

    // Raises the damage event alone and doesn't set the hero's hit points here. A null style
    // stands for damage that has no pulse.
    void Hurt(engine::GameObject& victim, std::shared_ptr<gloam::DamageScreenPulseCss> css) {
        auto damage = std::make_shared<gloam::Damage>(5.0f);
        damage->ScreenPulseCss = std::move(css);
        Raise(EventManager::OnCharacterTakesDamage, &victim, nullptr, damage);
    }

    // The game seconds at which a pulse began, over `seconds`.
    std::vector<float> PulseStarts(float seconds) {
        // Steps frame by frame and notes each change from not playing to playing; a pulse already
        // running at the call isn't counted. The noted time is that of the frame's start, an
        // offset that cancels out when two starts are subtracted.
        std::vector<float> starts;
        bool was = vignette->IsPlaying();
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            StepFrames(1);
            if (vignette->IsPlaying() && !was) starts.push_back(t);
            was = vignette->IsPlaying();
        }
        return starts;
    }

    // Made with the fixture, so it exists before LoadPulse hands it to the pulse: 1 s of pulse and
    // 0.5 s of cooldown.
    std::shared_ptr<gloam::DamageScreenPulseCss> lowHealth = PulseStyle();
    gloam::PulsatingEffect* vignette = nullptr;
    gloam::ScreenPulseUX* pulse = nullptr;
};

struct Threshold {
    gloam::ModifierType type;
    float value;
    float hitPoints;
    bool low;
};

// The parameter comes in through WithParamInterface because the fixture is already a test class;
// TestWithParam would add a second Test base.
class LowHealthThresholdTest : public ScreenPulseAndMarkersTest, public ::testing::WithParamInterface<Threshold> {};

TEST_P(LowHealthThresholdTest, TheLowHealthLoopRunsExactlyWhileHealthIsAtOrBelowTheThreshold) {
    const Threshold threshold = GetParam();
    LoadPulse([this, threshold] {
        pulse->activateBelowType = threshold.type;
        pulse->activateBelowValue = threshold.value;
    });
    // Set after the load, so the pulse has to notice the change while running; two frames are
    // given for it.
    hero->hitPoints.SetCurrentValue(threshold.hitPoints);
    StepFrames(2);
    EXPECT_EQ(pulse->playerHealthDropped(), threshold.low);
    EXPECT_EQ(vignette->IsPlaying(), threshold.low);
}

// With 100 hit points, 25 percent is 25: 26 is still healthy and 25 is low. A flat 40 is compared
// directly, so 41 is healthy and 40 is low. The pairs pin down that the limit itself counts as
// low.
INSTANTIATE_TEST_SUITE_P(Thresholds, LowHealthThresholdTest,
                         ::testing::Values(Threshold{gloam::ModifierType::Percentage, 25, 100, false},
                                           Threshold{gloam::ModifierType::Percentage, 25, 26, false},
                                           Threshold{gloam::ModifierType::Percentage, 25, 25, true},
                                           Threshold{gloam::ModifierType::Flat, 40, 41, false},
                                           Threshold{gloam::ModifierType::Flat, 40, 40, true}));

TEST_F(ScreenPulseAndMarkersTest, AtFullHealthTheDefaultsDoNotPulse) {
    LoadPulse();
    StepSeconds(3.0f);
    EXPECT_FALSE(pulse->playerHealthDropped());
    // Checking the cooldown as well as the low-health flag rules out a pulse that came and went
    // during the three seconds just before.
    EXPECT_FALSE(vignette->IsOnCooldown());
}

TEST_F(ScreenPulseAndMarkersTest, WhileHealthStaysLowThePulseRepeatsOncePerDurationAndCooldownRoundedToTheNextTry) {
    LoadPulse();
    hero->hitPoints.SetCurrentValue(10.0f);
    // A cycle takes at least 1 + 0.5 = 1.5 s and at most 1.6 s, because the loop tries again at
    // intervals and not on the exact frame. Six seconds therefore hold at least three starts, for
    // example near 0, 1.6 and 3.2 s.
    std::vector<float> starts = PulseStarts(6.0f);
    ASSERT_GE(starts.size(), 3u);
    EXPECT_LT(starts[0], 0.05f) << "the loop pulses at once";
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 1.5f - 1e-3f);
        EXPECT_LE(starts[i] - starts[i - 1], 1.6f + 1e-3f);
    }
    auto& image = *vignette->GetComponent<engine::Image>();
    hero->hitPoints.SetCurrentValue(100.0f);
    // Long enough for a pulse begun just before the healing to finish, cooldown included, so a
    // cooldown seen afterwards would mean a new pulse.
    StepSeconds(3.0f);
    EXPECT_FALSE(vignette->IsOnCooldown()) << "healed, the loop stops";
    EXPECT_NEAR(image.color().a, 0.0f, 1e-5f);
}

TEST_F(ScreenPulseAndMarkersTest, AHitWithAPulseStyleFlashesTheVignetteUpToItsIntensityHalfWay) {
    LoadPulse();
    auto hit = PulseStyle(1.0f, 0.5f);
    hit->intensity = 0.8f;
    // First the wrong victim with a style, then the hero without one: neither may start a pulse,
    // which leaves the effect unused for the real hit.
    Hurt(Create("Rat"), hit);
    Hurt(hero->gameObject(), nullptr);
    StepFrames(2);
    EXPECT_FALSE(vignette->IsOnCooldown()) << "a damage without a style, or to anyone else, never pulses";

    Hurt(hero->gameObject(), hit);
    auto& image = *vignette->GetComponent<engine::Image>();
    // Half of the 1 s duration is the peak, where alpha equals the intensity of 0.8; the tolerance
    // allows for the frame step.
    StepSeconds(0.5f);
    EXPECT_NEAR(image.color().a, 0.8f, 0.03f);
    EXPECT_EQ(image.color().r, 1.0f);
    // At 1.05 s the pulse is over, but its cooldown runs until 1.5 s, so playing and cooling down
    // are separate states.
    StepSeconds(0.55f);
    EXPECT_NEAR(image.color().a, 0.0f, 1e-5f);
    EXPECT_FALSE(vignette->IsPlaying());
    EXPECT_TRUE(vignette->IsOnCooldown());
    Hurt(hero->gameObject(), hit);
    EXPECT_FALSE(vignette->IsPlaying()) << "the same style waits out its cooldown";
    Hurt(hero->gameObject(), PulseStyle());
    EXPECT_TRUE(vignette->IsPlaying()) << "another style starts during that cooldown";
    // Raised while the second style is playing, so it is dropped and not queued, and no cooldown
    // starts for it.
    auto third = PulseStyle();
    Hurt(hero->gameObject(), third);
    // The second style's 1 s pulse ends here while its own cooldown still runs. The third can
    // start now because it never played.
    StepSeconds(1.1f);
    Hurt(hero->gameObject(), third);
    EXPECT_TRUE(vignette->IsPlaying()) << "the playing pulse dropped the third style, which now comes afresh";
}

TEST_F(ScreenPulseAndMarkersTest, AMarkerFadesInNearTheHeroOnEveryFifthFrameAndPulsesBackToItsRestScale) {
    gloam::RegionIndicatorUX* far = nullptr;
    gloam::RegionIndicatorUX* near = nullptr;
    // The hero is placed before the markers, since a marker's first alpha depends on the distance
    // at its creation: 5 units are inside the radius and 20 are outside.
    LoadPulse([&] {
        hero->transform().SetPosition({0, 0, 0});
        far = &MakeMarker({20, 0, 0});
        near = &MakeMarker({5, 0, 0});
    });
    EXPECT_EQ(near->canvasGroup->alpha(), 1.0f) << "created with the hero inside its radius: visible at once";
    EXPECT_EQ(far->canvasGroup->alpha(), 0.0f);

    // The far marker is now exactly 10 units away, which is the radius. Six frames are stepped
    // because the distance is checked every fifth, so at least one check falls among them.
    hero->transform().SetPosition({10, 0, 0});
    StepFrames(6);
    EXPECT_FALSE(far->inRange()) << "exactly at the radius is out of range";
    // The roles swap: the far marker is 5 units away and the near one 10, so one fades in while
    // the other fades out, each in 0.2 s.
    hero->transform().SetPosition({15, 0, 0});
    StepFrames(6);
    EXPECT_TRUE(far->inRange());
    StepSeconds(0.3f);
    EXPECT_EQ(far->canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(near->canvasGroup->alpha(), 0.0f);

    // The marker grows from 2 to 2.5 in 0.5 s and shrinks back in another 0.5 s. Stopped at 0.25
    // s, it still reaches 2.5 at 0.5 s and is back at 2 by 1.1 s.
    far->Play();
    StepSeconds(0.25f);
    far->Stop();
    StepSeconds(0.25f);
    EXPECT_NEAR(far->transform().localScale().x, 2.5f, 0.01f) << "a stop in the growing half still grows fully";
    StepSeconds(0.6f);
    EXPECT_NEAR(far->transform().localScale().x, 2.0f, 0.01f);
    // A second more is a full cycle, so a loop that ignored the stop would be away from 2 for most
    // of this time.
    StepSeconds(1.0f);
    EXPECT_NEAR(far->transform().localScale().x, 2.0f, 0.01f) << "and then rests";
}

TEST_F(ScreenPulseAndMarkersTest, TheHeaderLowersWhileTheEncounterBarIsUpAndComesBackAfterIt) {
    gloam::InGameHeaderUX* header = nullptr;
    engine::CanvasGroup* part = nullptr;
    LoadPulse([&] {
        engine::RectTransform& self = Element("Header", canvas->transform(), {800, 1000, 300, 60});
        header = &self.gameObject().AddComponent<gloam::InGameHeaderUX>();
        header->selfRectTransform = &self;
        // Two empty elements mark the resting and lowered places, at heights of 1000 and 880; the
        // header moves between them.
        header->from = &Element("Rest", canvas->transform(), {800, 1000, 300, 60});
        header->to = &Element("Lowered", canvas->transform(), {800, 880, 300, 60});
        auto& move = self.gameObject().AddComponent<gloam::RectTransformTween>();
        move.target = &self;
        move.css = Style(0.3f, false);
        header->lowerHeaderTween = &move;
        engine::RectTransform& title = Element("Title", self.transform(), {0, 0, 300, 60});
        part = &title.gameObject().AddComponent<engine::CanvasGroup>();
        auto& fade = title.gameObject().AddComponent<gloam::FadeCanvasGroupTween>();
        fade.canvasGroup = part;
        fade.css = Style(0.3f, false);
        header->fadeTweens = {&fade};
    });
    Raise(EventManager::OnEncounterBarAppears);
    // Longer than the 0.3 s of both tweens, so position and alpha can be compared with their exact
    // end values.
    StepSeconds(0.5f);
    EXPECT_EQ(header->selfRectTransform->anchoredPosition.y, 880.0f);
    EXPECT_EQ(part->alpha(), 0.0f);
    Raise(EventManager::OnEncounterBarDisappears);
    StepSeconds(0.5f);
    EXPECT_EQ(header->selfRectTransform->anchoredPosition.y, 1000.0f);
    EXPECT_EQ(part->alpha(), 1.0f);
}

}  // namespace
