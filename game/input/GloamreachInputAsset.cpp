/*
 * Parses the input document, caches its maps and actions as plain pointers, and connects receivers
 * to them. The pointers belong to the asset held in asset_, so access to them goes through Live()
 * first, which throws once Dispose has run. Adding a receiver takes the action and method pairs
 * from HooksOf, subscribes each to three events and records the returned ids; removing it uses
 * those ids to undo exactly these subscriptions. The map is chosen by the receiver's type through
 * overloads, so one set of templates serves all three.
 */
#include "game/input/GloamreachInputAsset.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/input/GloamreachInputDocument.h"

namespace gloam {
namespace {

[[noreturn]] void ThrowDisposed() { throw std::logic_error("GloamreachInputAsset was disposed"); }

}  // namespace

// The second argument of each lookup makes a missing name an error, so a constructed wrapper has
// no null pointers. Names must match the document, and each action is searched for within its own
// map.
GloamreachInputAsset::GloamreachInputAsset()
    : asset_(engine::InputActionAsset::FromJson(GloamreachInputDocument::kText, GloamreachInputDocument::kName)) {
    m_UI = asset_->FindActionMap("UI", true);
    m_UI_Navigate = m_UI->FindAction("Navigate", true);
    m_UI_Submit = m_UI->FindAction("Submit", true);
    m_UI_Cancel = m_UI->FindAction("Cancel", true);
    m_UI_Point = m_UI->FindAction("Point", true);
    m_UI_Click = m_UI->FindAction("Click", true);
    m_UI_ScrollWheel = m_UI->FindAction("ScrollWheel", true);
    m_UI_MiddleClick = m_UI->FindAction("MiddleClick", true);
    m_UI_RightClick = m_UI->FindAction("RightClick", true);
    m_UI_TrackedDevicePosition = m_UI->FindAction("TrackedDevicePosition", true);
    m_UI_TrackedDeviceOrientation = m_UI->FindAction("TrackedDeviceOrientation", true);
    m_UI_ComicSpeedUp = m_UI->FindAction("ComicSpeedUp", true);
    m_Gameplay = asset_->FindActionMap("Gameplay", true);
    m_Gameplay_Ranged = m_Gameplay->FindAction("Ranged", true);
    m_Gameplay_Melee = m_Gameplay->FindAction("Melee", true);
    m_Gameplay_Alternate = m_Gameplay->FindAction("Alternate", true);
    m_Gameplay_Special = m_Gameplay->FindAction("Special", true);
    m_Gameplay_Dodge = m_Gameplay->FindAction("Dodge", true);
    m_Gameplay_LockTarget = m_Gameplay->FindAction("LockTarget", true);
    m_Gameplay_Pause = m_Gameplay->FindAction("Pause", true);
    m_Movement = asset_->FindActionMap("Movement", true);
    m_Movement_Move = m_Movement->FindAction("Move", true);
}

// A second call changes nothing, as the pointer is already empty and the lists are clear.
void GloamreachInputAsset::Dispose() {
    // The cached maps and actions go with the asset; every use from now on checks for it.
    asset_.reset();
    m_UIActionsCallbackInterfaces.clear();
    m_GameplayActionsCallbackInterfaces.clear();
    m_MovementActionsCallbackInterfaces.clear();
}

// The guard for everything that needs the parsed asset. The cached pointers aren't reset by
// Dispose, so testing them instead would not reveal that the asset was let go.
engine::InputActionAsset& GloamreachInputAsset::Live() const {
    if (!asset_) ThrowDisposed();
    return *asset_;
}

const engine::InputControlScheme& GloamreachInputAsset::KeyboardAndMouseScheme() {
    return Scheme(m_KeyboardAndMouseSchemeIndex, "KeyboardAndMouse");
}

const engine::InputControlScheme& GloamreachInputAsset::GamepadScheme() {
    return Scheme(m_GamepadSchemeIndex, "Gamepad");
}

// The index is looked up on the first call and kept in the caller's field. A failed lookup leaves
// it negative and throws. Live() is called again for the list, so a cached index doesn't get past
// a disposed asset.
const engine::InputControlScheme& GloamreachInputAsset::Scheme(int& cachedIndex, std::string_view name) {
    if (cachedIndex == -1) cachedIndex = Live().FindControlSchemeIndex(name);
    if (cachedIndex < 0) throw std::out_of_range("The input document has no control scheme '" + std::string(name) + "'");
    return Live().controlSchemes()[static_cast<std::size_t>(cachedIndex)];
}

// The parameter only selects the overload and is never read. An action left out of this table
// would never reach its receiver, so a new action needs an entry here as well as a method in the
// interface.
std::vector<GloamreachInputAsset::Hook<GloamreachInputAsset::IUIActions>> GloamreachInputAsset::HooksOf(
    const IUIActions*) const {
    return {{m_UI_Navigate, &IUIActions::OnNavigate},
            {m_UI_Submit, &IUIActions::OnSubmit},
            {m_UI_Cancel, &IUIActions::OnCancel},
            {m_UI_Point, &IUIActions::OnPoint},
            {m_UI_Click, &IUIActions::OnClick},
            {m_UI_ScrollWheel, &IUIActions::OnScrollWheel},
            {m_UI_MiddleClick, &IUIActions::OnMiddleClick},
            {m_UI_RightClick, &IUIActions::OnRightClick},
            {m_UI_TrackedDevicePosition, &IUIActions::OnTrackedDevicePosition},
            {m_UI_TrackedDeviceOrientation, &IUIActions::OnTrackedDeviceOrientation},
            {m_UI_ComicSpeedUp, &IUIActions::OnComicSpeedUp}};
}

// Same table for the Gameplay map; the order of the entries is the order in which AddCallbacks
// subscribes.
std::vector<GloamreachInputAsset::Hook<GloamreachInputAsset::IGameplayActions>> GloamreachInputAsset::HooksOf(
    const IGameplayActions*) const {
    return {{m_Gameplay_Ranged, &IGameplayActions::OnRanged},
            {m_Gameplay_Melee, &IGameplayActions::OnMelee},
            {m_Gameplay_Alternate, &IGameplayActions::OnAlternate},
            {m_Gameplay_Special, &IGameplayActions::OnSpecial},
            {m_Gameplay_Dodge, &IGameplayActions::OnDodge},
            {m_Gameplay_LockTarget, &IGameplayActions::OnLockTarget},
            {m_Gameplay_Pause, &IGameplayActions::OnPause}};
}

std::vector<GloamreachInputAsset::Hook<GloamreachInputAsset::IMovementActions>> GloamreachInputAsset::HooksOf(
    const IMovementActions*) const {
    return {{m_Movement_Move, &IMovementActions::OnMove}};
}

template <class Receiver>
void GloamreachInputAsset::AddCallbacks(Receiver* instance) {
    // Called for its check alone: a disposed wrapper throws before the list or a cached action is
    // touched.
    Live();
    auto& list = CallbacksOf(instance);
    // A second entry for the same receiver would make it hear each event twice.
    if (instance == nullptr || std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.instance == instance; })) {
        return;
    }
    CallbackEntry<Receiver> entry{instance, {}};
    for (auto [action, operation] : HooksOf(instance)) {
        // Binds the receiver's address and the method for this action. The receiver isn't owned,
        // so it must stay alive until it is removed.
        auto call = [instance, operation](const CallbackContext& context) { (instance->*operation)(context); };
        // The braces evaluate from left to right, which fixes the ids as started, performed,
        // canceled; RemoveCallbacks relies on that order.
        entry.subscriptions.push_back({action, {action->started.Add(call), action->performed.Add(call),
                                                action->canceled.Add(call)}});
    }
    list.push_back(std::move(entry));
}

template <class Receiver>
void GloamreachInputAsset::RemoveCallbacks(Receiver* instance) {
    Live();
    auto& list = CallbacksOf(instance);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.instance == instance; });
    // An unknown receiver is ignored, and so is null, which AddCallbacks never lists.
    if (it == list.end()) return;
    for (const Subscription& subscription : it->subscriptions) {
        subscription.action->started.Remove(subscription.ids[0]);
        subscription.action->performed.Remove(subscription.ids[1]);
        subscription.action->canceled.Remove(subscription.ids[2]);
    }
    list.erase(it);
}

// Makes the given receiver the only one of its map. Null just clears the list, since AddCallbacks
// ignores it.
template <class Receiver>
void GloamreachInputAsset::SetCallbacks(Receiver* instance) {
    auto& list = CallbacksOf(instance);
    while (!list.empty()) RemoveCallbacks(list.front().instance);
    AddCallbacks(instance);
}

template <class Receiver>
engine::InputActionMap& GloamreachInputAsset::MapView<Receiver>::Get() const {
    m_Wrapper->Live();
    // The typed null pointer picks the MapOf overload for this view's receiver.
    return *m_Wrapper->MapOf(static_cast<const Receiver*>(nullptr));
}

// The view keeps no list of its own; receivers added through one view can be removed through
// another.
template <class Receiver>
void GloamreachInputAsset::MapView<Receiver>::AddCallbacks(Receiver* instance) const {
    m_Wrapper->AddCallbacks(instance);
}

template <class Receiver>
void GloamreachInputAsset::MapView<Receiver>::RemoveCallbacks(Receiver* instance) const {
    m_Wrapper->RemoveCallbacks(instance);
}

template <class Receiver>
void GloamreachInputAsset::MapView<Receiver>::SetCallbacks(Receiver* instance) const {
    m_Wrapper->SetCallbacks(instance);
}

// Takes a pointer to the member rather than the action itself, so the field is read only after the
// check.
template <class Receiver>
engine::InputAction& GloamreachInputAsset::MapView<Receiver>::Action(
    engine::InputAction* GloamreachInputAsset::*field) const {
    m_Wrapper->Live();
    return *(m_Wrapper->*field);
}

// The bodies of MapView's members are in this file, so these lines create them for other files to
// link to. A further map would need its own line.
template class GloamreachInputAsset::MapView<GloamreachInputAsset::IUIActions>;
template class GloamreachInputAsset::MapView<GloamreachInputAsset::IGameplayActions>;
template class GloamreachInputAsset::MapView<GloamreachInputAsset::IMovementActions>;

}  // namespace gloam
