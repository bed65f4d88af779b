/*
 * Shows the options in a copy of the template and keeps the chosen index within them. Show builds
 * the list on a canvas of its own, fills it with one toggle per option and puts a clear blocker
 * behind it. An item's toggle leads to PickItem, which sets the value and closes the list; a click
 * on the blocker only closes it. Hide discards both objects, and disabling the dropdown goes
 * through it too. Listeners of onValueChanged are called from SetValue alone, and only for a real
 * change.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// Gone at once for events and drawing; the object itself goes at the end of the frame.
void Discard(Ref<GameObject>& object) {
    if (GameObject* live = object.Get()) {
        live->SetActive(false);
        Object::Destroy(live);
    }
    object = Ref<GameObject>();
}

// The added canvas overrides its sorting, so the object is drawn and hit as a layer of its own at
// this order.
void SortInFront(GameObject& object, int order) {
    auto& canvas = object.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
}

}  // namespace

int Dropdown::Clamped(int value) const {
    // Handled first because std::clamp needs its lower bound not above the upper one, which would
    // be -1 here.
    if (options.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
    int clamped = Clamped(value);
    // Compares after clamping: with three options and value 2, setting 9 changes nothing and tells
    // no one.
    if (clamped == value_) return;
    SetValueWithoutNotify(clamped);
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamped(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() const {
    Text* caption = captionText.Get();
    if (caption == nullptr) return;
    caption->SetText(options.empty() ? std::string() : options[static_cast<std::size_t>(value_)]);
}

// Destroyed items are skipped, so positions here match option indices only while all the items
// live.
std::vector<Toggle*> Dropdown::items() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& item : items_) {
        if (Toggle* toggle = item.Get()) live.push_back(toggle);
    }
    return live;
}

void Dropdown::Show() {
    RectTransform* shape = listTemplate.Get();
    // Past this line there is at least one option, which the indexing by value and the size minus
    // one in AddItems rely on.
    if (IsExpanded() || shape == nullptr || options.empty() || !isActiveAndEnabled() || !IsInteractable()) return;
    Transform* parent = shape->transform().parent();
    GameObject& list = Instantiate(shape->gameObject(), parent != nullptr ? *parent : transform());
    list.name = "Dropdown List";
    list_ = Ref<GameObject>(list);
    SortInFront(list, kListSortingOrder);
    AddItems(list);
    // Switched on only after filling, so a list copied from an inactive template appears with its
    // items in place.
    list.SetActive(true);
    AddBlocker();
    std::vector<Toggle*> shown = items();
    // The list is empty when the template holds no toggle. Otherwise the current option is
    // selected, so moving up or down starts from it.
    if (!shown.empty()) shown[static_cast<std::size_t>(value_)]->Select();
}

// The template's toggle is the first item's shape: each option gets a copy one item height below the last,
// and the list grows to hold them.
void Dropdown::AddItems(GameObject& list) {
    items_.clear();
    Toggle* prototype = list.GetComponentInChildren<Toggle>(true);
    if (prototype == nullptr) return;
    GameObject& shape = prototype->gameObject();
    auto* shapeRect = shape.GetComponent<RectTransform>();
    float height = shapeRect != nullptr ? shapeRect->rect().height : 0.0f;
    // The shape stays in the list, hidden, and only serves for copying; each copy is switched on
    // once its label, place and listener are set.
    shape.SetActive(false);
    for (std::size_t i = 0; i < options.size(); ++i) {
        Toggle& item = Instantiate(*prototype, *shape.transform().parent());
        item.gameObject().name = "Item " + std::to_string(i) + ": " + options[i];
        // Set without notifying and before the listener is added, so marking the current option
        // does not pick it.
        item.SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        if (Text* label = item.GetComponentInChildren<Text>(true)) label->SetText(options[i]);
        // With a height of 20, items 0, 1 and 2 lie 0, 20 and 40 units below the shape's place.
        if (auto* rect = item.GetComponent<RectTransform>()) rect->anchoredPosition.y -= height * static_cast<float>(i);
        item.gameObject().AddComponent<DropdownItem>().dropdown = Ref<Dropdown>(this);
        int index = static_cast<int>(i);
        // The toggle's new state is ignored: switching off the current option picks it again,
        // which closes the list without a change of value.
        item.onValueChanged.Add([this, index](bool) { PickItem(index); });
        item.gameObject().SetActive(true);
        items_.emplace_back(item);
    }
    std::vector<Toggle*> made = items();
    for (std::size_t i = 0; i < made.size(); ++i) {
        // Explicit neighbours keep up and down inside the list; the first item has none above and
        // the last none below.
        made[i]->navigation.mode = Navigation::Mode::Explicit;
        made[i]->navigation.selectOnUp = i > 0 ? made[i - 1] : nullptr;
        made[i]->navigation.selectOnDown = i + 1 < made.size() ? made[i + 1] : nullptr;
    }
    if (auto* listRect = list.GetComponent<RectTransform>()) {
        // The template already has room for one item, so three options of height 20 add 40.
        listRect->sizeDelta.y += height * static_cast<float>(options.size() - 1);
    }
}

// A clear screen-wide button on the root canvas just behind the list: a click anywhere else closes it.
void Dropdown::AddBlocker() {
    auto* rect = GetComponent<RectTransform>();
    Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
    // Without a canvas the list still opens, but no click outside it will close it.
    if (canvas == nullptr) return;
    GameObject& blocker = GameObject::Create("Blocker", canvas->rootCanvas().transform());
    auto& area = blocker.AddComponent<RectTransform>();
    area.anchorMin = Vector2::zero();
    area.anchorMax = Vector2::one();
    area.sizeDelta = Vector2::zero();
    // One order below the list, so the items get their clicks first and the blocker takes those
    // beside them.
    SortInFront(blocker, kListSortingOrder - 1);
    blocker.AddComponent<Image>().SetColor(Color(0, 0, 0, 0));
    blocker.AddComponent<Button>().onClick.Add([this] { Hide(); });
    blocker_ = Ref<GameObject>(blocker);
}

void Dropdown::PickItem(int index) {
    SetValue(index);
    // Comes after SetValue, so listeners hear of the new value while the list is still open.
    Hide();
}

void Dropdown::Hide() {
    if (!IsExpanded()) return;
    bool itemSelected = false;
    // Disabling leads here too, and there may be no current application or event system then.
    auto* events = Application::HasCurrent() ? Application::Current().FindService<EventSystem>() : nullptr;
    if (events != nullptr) {
        GameObject* selected = events->currentSelectedGameObject();
        // The DropdownItem component, added to each copy, is what marks the selected object as a
        // list item. This has to be asked before the list is discarded.
        itemSelected = selected != nullptr && selected->GetComponent<DropdownItem>() != nullptr;
    }
    items_.clear();
    Discard(list_);
    Discard(blocker_);
    // Selection returns to the dropdown only from a list item, so something else selected in the
    // meantime keeps it.
    if (itemSelected && isActiveAndEnabled()) Select();
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
    // The blocker sits under the root canvas, not under the dropdown, so it would stay and keep
    // taking clicks if it were not discarded here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }
void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::Reflect(Fields<Dropdown>& fields) {
    fields.Base<Selectable>();
    fields.Field("options", &Dropdown::options);
    fields.Field("captionText", &Dropdown::captionText);
    fields.Field("template", &Dropdown::listTemplate);
    // The setter clamps to the options present at that moment, so a value set while they are still
    // empty becomes 0. It also calls no listeners.
    fields.Property("value", &Dropdown::value, &Dropdown::SetValueWithoutNotify);
}

}  // namespace engine
