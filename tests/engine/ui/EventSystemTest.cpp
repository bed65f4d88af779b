/*
 * Drives the event system with a simulated mouse and touchscreen and checks which UI object gets
 * which pointer event, and in what order. Targets made by MakeTarget carry a PointerRecorder that
 * appends to the fixture's shared events list, so one list shows the order across objects. Device
 * changes are handled when a frame is stepped, which MoveMouse and Click do themselves. Other
 * tests skip the events and query raycasts or coordinate conversions directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/InputFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Writes every pointer event it gets as "<object> <event>".
class PointerRecorder : public engine::Behaviour,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    // Must be set before the first event arrives, because Write uses it unchecked. MakeTarget
    // points it at the fixture's list as soon as the component is added.
    std::vector<std::string>* log = nullptr;

    void OnPointerEnter(engine::PointerEventData&) override { Write("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Write("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Write("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Write("up"); }
    // The click count is part of the entry, so "click1" and "click2" tell a single click from a
    // double one.
    void OnPointerClick(engine::PointerEventData& data) override { Write("click" + std::to_string(data.clickCount)); }
    void OnBeginDrag(engine::PointerEventData&) override { Write("begin-drag"); }
    void OnDrag(engine::PointerEventData& data) override {
        // Records the horizontal movement since the last frame, cut to a whole number so that
        // entries compare as plain strings.
        Write("drag " + std::to_string(static_cast<int>(data.delta.x)));
    }
    void OnEndDrag(engine::PointerEventData&) override { Write("end-drag"); }

private:
    void Write(const std::string& what) { log->push_back(name() + " " + what); }
};

class EventSystemTest : public gloam::testing::InputFixture {
protected:
    engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& canvas = Create(name).AddComponent<engine::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }

    // An image of the given rect (lower-left corner and size, in canvas units) that records its events.
    GameObject& MakeTarget(const std::string& name, engine::Transform& parent, engine::Rect rect) {
        GameObject& object = GameObject::Create(name, parent);
        auto& element = object.AddComponent<engine::RectTransform>();
        // With anchors and pivot all at the lower left, the anchored position is the rect's corner
        // and sizeDelta is its full size, as long as the parent is laid out from its own
        // lower-left corner too.
        element.anchorMin = element.anchorMax = element.pivot = {0, 0};
        element.anchoredPosition = rect.position();
        element.sizeDelta = rect.size();
        // The image is what a raycast hits; the recorder alone would get no pointer events.
        object.AddComponent<engine::Image>();
        object.AddComponent<PointerRecorder>().log = &events;
        return object;
    }

    void MoveMouse(Vector2 position) {
        mouse.SetPosition(position);
        StepFrames(1);
    }
    // Press and release fall in separate frames, so one call takes two frames. Two calls in a row
    // therefore press two frames apart, close enough to count as a double click on the same
    // object.
    void Click() {
        mouse.Press("leftButton");
        StepFrames(1);
        mouse.Release("leftButton");
        StepFrames(1);
    }

    engine::EventSystem& eventSystem() { return engine::EventSystem::Current(); }

    std::vector<std::string> events;
};

TEST_F(EventSystemTest, MouseEntersPressesClicksAndLeaves) {
    auto& canvas = MakeCanvas("Canvas");
    MakeTarget("Button", canvas.transform(), {100, 100, 200, 50});

    // The button spans x 100 to 300 and y 100 to 150, so this point is inside it and (10, 10) is
    // outside.
    MoveMouse({150, 120});
    EXPECT_TRUE(eventSystem().IsPointerOverGameObject());
    Click();
    MoveMouse({10, 10});
    EXPECT_FALSE(eventSystem().IsPointerOverGameObject());

    EXPECT_EQ(events, (std::vector<std::string>{"Button enter", "Button down", "Button up", "Button click1",
                                                "Button exit"}));
}

TEST_F(EventSystemTest, ClickGoesToTheFrontMostObjectAndNotThroughABlockingGroup) {
    auto& back = MakeCanvas("Back");
    auto& front = MakeCanvas("Front", 5);
    MakeTarget("Hud", back.transform(), {0, 0, 400, 400});
    // Drawn later in the same canvas, so in front of the HUD button.
    GameObject& dimmer = MakeTarget("Dimmer", back.transform(), {0, 0, 400, 400});
    auto& group = dimmer.AddComponent<engine::CanvasGroup>();
    // A canvas sorted in front takes the point before either.
    GameObject& popup = MakeTarget("Popup", front.transform(), {300, 300, 100, 100});

    MoveMouse({50, 50});
    Click();
    EXPECT_EQ(events.back(), "Dimmer click1");

    // The pointer does not move: the next press must find the new front object by itself. Its
    // count is 1 although it follows the last click at once, because a different object is hit.
    group.blocksRaycasts = false;
    Click();
    EXPECT_EQ(events.back(), "Hud click1");

    MoveMouse({350, 350});
    Click();
    EXPECT_EQ(events.back(), "Popup click1");
    std::vector<engine::RaycastResult> hits = eventSystem().RaycastAll({350, 350});
    // The point lies in Hud, Dimmer and Popup, but Dimmer's group no longer blocks raycasts, so
    // two hits remain. The assertion stops the test before the indexing below could run past the
    // end.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), &popup);
    EXPECT_EQ(hits[1].gameObject->name, "Hud");

    // A switched-off canvas takes nothing.
    front.SetEnabled(false);
    EXPECT_EQ(eventSystem().RaycastFirst({350, 350}).gameObject->name, "Hud");
}

TEST_F(EventSystemTest, ANestedCanvasOverridingItsSortingIsHitAsALayerOfItsOwn) {
    auto& back = MakeCanvas("Back");
    auto& front = MakeCanvas("Front", 5);
    MakeTarget("Cover", front.transform(), {0, 0, 400, 400});
    GameObject& popup = MakeTarget("Popup", back.transform(), {100, 100, 100, 100});
    // Label sits in Popup's lower-left corner, at canvas (100, 100) to (150, 150), so the point
    // (120, 120) is inside both, and Label is in front as the child.
    MakeTarget("Label", popup.transform(), {0, 0, 50, 50});
    auto& nested = popup.AddComponent<engine::Canvas>();

    // Without the override the nested canvas is part of Back and lies behind Front.
    MoveMouse({120, 120});
    Click();
    EXPECT_EQ(events.back(), "Cover click1");

    // The override and order are plain fields, and the next cast has to honour them without any
    // call to announce the change.
    nested.overrideSorting = true;
    nested.sortingOrder = 10;
    Click();
    EXPECT_EQ(events.back(), "Label click1");
    std::vector<engine::RaycastResult> hits = eventSystem().RaycastAll({120, 120});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name, "Label");
    EXPECT_EQ(hits[1].gameObject->name, "Popup");
    // Popup carries the nested canvas itself, so it is sorted by that canvas's order of 10 and
    // comes ahead of Cover at 5.
    EXPECT_EQ(hits[1].sortingOrder, 10);
    EXPECT_EQ(hits[2].gameObject->name, "Cover");

    // Its own order counts, not its root's: below Front, it goes behind again; switched off, it rejoins Back.
    nested.sortingOrder = 1;
    EXPECT_EQ(eventSystem().RaycastFirst({120, 120}).gameObject->name, "Cover");
    back.sortingOrder = 20;
    EXPECT_EQ(eventSystem().RaycastFirst({120, 120}).gameObject->name, "Cover");
    // Without its own canvas Popup counts as part of Back, whose order was just raised to 20,
    // above Front's 5.
    nested.SetEnabled(false);
    EXPECT_EQ(eventSystem().RaycastFirst({120, 120}).gameObject->name, "Label");
}

TEST_F(EventSystemTest, QuickSecondPressCountsADoubleClick) {
    auto& canvas = MakeCanvas("Canvas");
    MakeTarget("Button", canvas.transform(), {0, 0, 100, 100});
    MoveMouse({50, 50});
    Click();
    Click();
    EXPECT_EQ(events.back(), "Button click2");
    // The pause outlasts the double-click time, so the count starts again at 1 instead of going on
    // to 3.
    StepSeconds(0.5f);
    Click();
    EXPECT_EQ(events.back(), "Button click1");
}

TEST_F(EventSystemTest, AClickOrATapInsideOneFrameStillClicks) {
    auto& canvas = MakeCanvas("Canvas");
    MakeTarget("Button", canvas.transform(), {0, 0, 100, 100});
    MoveMouse({50, 50});
    // Both changes arrive before the frame is stepped. Reading just the state at the end of the
    // frame would find the button up and miss the click.
    mouse.Press("leftButton");
    mouse.Release("leftButton");
    StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Button enter", "Button down", "Button up", "Button click1"}));

    // Moves the mouse pointer off the button first, so that the entries below come from the finger
    // alone. Clearing the list then drops the mouse's exit as well.
    MoveMouse({1000, 1000});
    events.clear();
    touchscreen.BeginTouch(3, {20, 20});
    touchscreen.EndTouch(3);
    StepFrames(1);
    // A finger stops existing once lifted, so the exit follows the click in the same frame. A
    // mouse would go on hovering.
    EXPECT_EQ(events, (std::vector<std::string>{"Button enter", "Button down", "Button up", "Button click1",
                                                "Button exit"}))
        << "the lifted finger leaves the button";
}

TEST_F(EventSystemTest, TouchDragsPastTheThresholdAndAReleaseElsewhereIsNoClick) {
    auto& canvas = MakeCanvas("Canvas");
    MakeTarget("Stick", canvas.transform(), {0, 0, 300, 300});
    // Parks the mouse outside the stick, so that its own enter and exit stay out of the list.
    MoveMouse({1000, 1000});

    touchscreen.BeginTouch(7, {100, 100});
    StepFrames(1);
    EXPECT_TRUE(eventSystem().IsPointerOverGameObject(7));
    // Called without an id, the query answers for the mouse, which is elsewhere; a finger is asked
    // about by its touch id.
    EXPECT_FALSE(eventSystem().IsPointerOverGameObject());
    touchscreen.MoveTouch(7, {104, 100});  // below the drag threshold
    StepFrames(1);
    touchscreen.MoveTouch(7, {130, 100});
    StepFrames(1);
    touchscreen.MoveTouch(7, {500, 100});  // off the stick: the drag goes on
    StepFrames(1);
    touchscreen.EndTouch(7);
    StepFrames(2);
    EXPECT_FALSE(eventSystem().IsPointerOverGameObject(7));

    // Deltas run from the previous frame and not from the press: 130 - 104 = 26, then 500 - 130 =
    // 370. Leaving the stick gives an exit, yet the drag and the release still go to the object
    // that was pressed. No click follows.
    EXPECT_EQ(events, (std::vector<std::string>{"Stick enter", "Stick down", "Stick begin-drag", "Stick drag 26",
                                                "Stick exit", "Stick drag 370", "Stick up", "Stick end-drag"}));
}

TEST_F(EventSystemTest, ScreenPointsMapThroughTheCanvasScaleAndElementScale) {
    auto& canvas = MakeCanvas("Canvas");
    canvas.SetScaleFactor(2.0f);
    // The screen is 1920 by 1080, so at two pixels per unit the canvas measures 960 by 540.
    EXPECT_EQ(canvas.rectTransform().rect().size(), Vector2(960, 540));

    GameObject& panel = MakeTarget("Panel", canvas.transform(), {100, 100, 100, 100});
    panel.transform().SetLocalScale({2, 2, 1});
    auto& rect = *panel.GetComponent<engine::RectTransform>();
    // The pivot (lower left) stays at canvas (100, 100), screen (200, 200); the element is twice as big.
    EXPECT_EQ(rect.LocalToScreen({100, 100}), Vector2(600, 600));
    EXPECT_EQ(*rect.ScreenToLocal({600, 600}), Vector2(100, 100));
    EXPECT_TRUE(rect.ContainsScreenPoint({590, 590}));
    EXPECT_FALSE(rect.ContainsScreenPoint({610, 590}));
    EXPECT_EQ(rect.CanvasRect(), engine::Rect(100, 100, 200, 200));

    // A scale of zero flattens the element to a line. No single local point matches a screen point
    // then, so the result is empty.
    panel.transform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(rect.ScreenToLocal({600, 600}).has_value());
}

// The graphics a canvas draws are walked once and kept until its subtree changes: each change below must
// reach the next cast.
TEST_F(EventSystemTest, CastsSeeGraphicsAddedMovedAndSwitchedOff) {
    auto& canvas = MakeCanvas("Canvas");
    auto& other = MakeCanvas("Behind", -1);
    GameObject& under = MakeTarget("Under", canvas.transform(), {0, 0, 100, 100});
    // Casts at a point inside both targets and gives the name of the front hit, or "none" when the
    // hit has no object.
    auto first = [this] {
        engine::RaycastResult hit = eventSystem().RaycastFirst({50, 50});
        return hit.gameObject ? hit.gameObject->name : std::string("none");
    };
    EXPECT_EQ(first(), "Under");
    GameObject& over = MakeTarget("Over", canvas.transform(), {0, 0, 100, 100});
    EXPECT_EQ(first(), "Over");
    // Draw order follows sibling order, so the first sibling lies behind the others.
    over.transform().SetAsFirstSibling();
    EXPECT_EQ(first(), "Under");
    under.SetActive(false);
    EXPECT_EQ(first(), "Over");
    over.GetComponent<engine::Image>()->raycastTarget = false;
    EXPECT_EQ(first(), "none");
    over.GetComponent<engine::Image>()->raycastTarget = true;
    // Passing false keeps the local placement, so Over still covers the test point under its new
    // canvas. That canvas has order -1, which puts it behind Under.
    over.transform().SetParent(&other.transform(), false);
    under.SetActive(true);
    EXPECT_EQ(first(), "Under");
    engine::Object::Destroy(*under.GetComponent<engine::Image>());
    // The removal of the image is given a frame to take effect before the next cast.
    StepFrames(1);
    EXPECT_EQ(first(), "Over");
}

}  // namespace
