/*
 * Checks a comic spot inside a loaded comic level: the container it shows depends on whether its
 * comic was seen before, and the repeat wait fills an indicator before the comic screen opens.
 * LoadSpot builds a new spot and points controller at it, so calling it twice in one test plays a
 * later visit. What carries over between the two is the mark read through ComicController::db().
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/world/ComicController.h"
#include "tests/game/ui/ComicFixture.h"

namespace gloam::testing {
namespace {

// A comic spot with both containers and the repeat wait's indicator, in the comic level.
class ComicControllerTest : public ComicFixture {
protected:
    void LoadSpot() {
        LoadComicLevel(GameplayType::MOBILE, [this] {
            engine::GameObject& spot = Create("Spot");
            // The spot stays inactive until every field is set, so activating it comes after the
            // id, the containers and the indicator are in place.
            spot.SetActive(false);
            controller = &spot.AddComponent<ComicController>();
            controller->comicId = kComic;
            controller->comicDuration = 1.0f;
            controller->firstTimeContainer = &Create("FirstTime");
            controller->perpetualContainer = &Create("Again");
            controller->delayImage = &Element("Fill", canvas->transform(), {0, 0, 10, 10}).gameObject().AddComponent<engine::Image>();
            spot.SetActive(true);
        });
    }

    bool firstTimeShown() const { return controller->firstTimeContainer->activeSelf(); }
    bool repeatShown() const { return controller->perpetualContainer->activeSelf(); }

    ComicController* controller = nullptr;
};

TEST_F(ComicControllerTest, AComicSeenOnceShowsItsRepeatContainerFromTheNextVisitOn) {
    LoadSpot();
    EXPECT_TRUE(firstTimeShown());
    EXPECT_FALSE(repeatShown());
    controller->ShowComicFirstTime();
    EXPECT_EQ(screen->currentComicID, kComic);
    EXPECT_EQ(flow->activeScreen(), screen);
    EXPECT_FALSE(firstTimeShown());
    EXPECT_FALSE(repeatShown());
    EXPECT_FALSE(ComicController::db().Load(kComic, true));

    // This replaces controller with the spot of the second visit; the first spot must not be used
    // from here on.
    LoadSpot();
    EXPECT_FALSE(firstTimeShown());
    EXPECT_TRUE(repeatShown());
}

TEST_F(ComicControllerTest, TheRepeatWaitFillsOnScaledTimeAndLeavingEarlyShowsNothing) {
    LoadSpot();
    controller->ShowComicPerpetualy();
    StepSeconds(0.5f);
    EXPECT_NEAR(controller->delayImage->fillAmount(), 0.5f, 0.05f);
    engine::Time::SetTimeScale(0.0f);
    // A full second at time scale zero: a wait on unscaled time would have filled to 1 here
    // instead of staying at half.
    StepSeconds(1.0f);
    EXPECT_NEAR(controller->delayImage->fillAmount(), 0.5f, 0.05f);
    engine::Time::SetTimeScale(1.0f);
    controller->CancelComicPerpetualy();
    EXPECT_EQ(controller->delayImage->fillAmount(), 0.0f);
    // Only half a second of the wait was left, so a wait that survived the cancel would have
    // opened the screen by now.
    StepSeconds(1.0f);
    EXPECT_TRUE(flow->screenStack.empty());

    controller->ShowComicPerpetualy();
    StepSeconds(1.1f);
    EXPECT_EQ(flow->activeScreen(), screen);
    // A repeat showing keeps the comic's first-time mark as it was.
    EXPECT_TRUE(ComicController::db().Load(kComic, true));
}

}  // namespace
}  // namespace gloam::testing
