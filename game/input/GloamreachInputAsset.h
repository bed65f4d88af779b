/*
 * Gives typed access to the game's input actions and to the receivers listening to them. UI(),
 * Gameplay() and Movement() return small views that point back at the wrapper; a view's accessor
 * names a cached field and fetches it through Action, which first makes sure the asset is still
 * there. Receivers implement the interface of a map and are registered through its view, while the
 * wrapper keeps the lists. Calls that concern the whole document, such as bindings or devices, are
 * passed straight to the asset.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputActionAsset.h"

namespace gloam {

// The typed wrapper of the game's input-actions document: it reads the document once, looks up its three maps
// and every action by name, and hands them out through one view per map.
class GloamreachInputAsset {
public:
    using CallbackContext = engine::InputAction::CallbackContext;

    // Receivers of every phase of every action of a map. A receiver must be removed before it goes away.
    struct IUIActions {
        // Lets a receiver be destroyed through a pointer to this interface.
        virtual ~IUIActions() = default;
        // Each method is called for started, performed and canceled alike, so an implementation
        // that cares about the phase has to tell them apart itself. HooksOf pairs these methods
        // with their actions.
        virtual void OnNavigate(const CallbackContext& context) = 0;
        virtual void OnSubmit(const CallbackContext& context) = 0;
        virtual void OnCancel(const CallbackContext& context) = 0;
        virtual void OnPoint(const CallbackContext& context) = 0;
        virtual void OnClick(const CallbackContext& context) = 0;
        virtual void OnScrollWheel(const CallbackContext& context) = 0;
        virtual void OnMiddleClick(const CallbackContext& context) = 0;
        virtual void OnRightClick(const CallbackContext& context) = 0;
        virtual void OnTrackedDevicePosition(const CallbackContext& context) = 0;
        virtual void OnTrackedDeviceOrientation(const CallbackContext& context) = 0;
        virtual void OnComicSpeedUp(const CallbackContext& context) = 0;
    };
    // Receiver for the Gameplay map. The methods are pure, so a class interested in one action
    // still has to define the others, if only with empty bodies.
    struct IGameplayActions {
        virtual ~IGameplayActions() = default;
        virtual void OnRanged(const CallbackContext& context) = 0;
        virtual void OnMelee(const CallbackContext& context) = 0;
        virtual void OnAlternate(const CallbackContext& context) = 0;
        virtual void OnSpecial(const CallbackContext& context) = 0;
        virtual void OnDodge(const CallbackContext& context) = 0;
        virtual void OnLockTarget(const CallbackContext& context) = 0;
        virtual void OnPause(const CallbackContext& context) = 0;
    };
    // Receiver for the Movement map, kept apart from Gameplay so that movement can be enabled or
    // disabled by itself.
    struct IMovementActions {
        virtual ~IMovementActions() = default;
        virtual void OnMove(const CallbackContext& context) = 0;
    };

    // A view of one map; every call of UI(), Gameplay() or Movement() makes a new one over the same wrapper.
    template <class Receiver>
    class MapView {
    public:
        // Stores just the address, so a view is cheap to make and copy but must not outlive its
        // wrapper.
        explicit MapView(GloamreachInputAsset& wrapper) : m_Wrapper(&wrapper) {}

        // Throws std::logic_error once the wrapper is disposed, and with it the conversion and the
        // three calls below.
        engine::InputActionMap& Get() const;
        // Lets a view be passed wherever the map itself is expected.
        operator engine::InputActionMap&() const { return Get(); }
        // Affects this map alone; the wrapper's own Enable goes to the whole asset.
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().enabled(); }

        // Ignored for none or a receiver already listed; otherwise each action, in document order, calls the
        // receiver on started, performed and cancelled.
        void AddCallbacks(Receiver* instance) const;
        // Does nothing for a receiver that isn't listed.
        void RemoveCallbacks(Receiver* instance) const;
        // Removes the receivers listed for this map, whoever added them, before adding the new
        // one. Null leaves the map without receivers.
        void SetCallbacks(Receiver* instance) const;

    protected:
        // For the derived views, which name the wanted field; the wrapper is checked before the
        // field is read.
        engine::InputAction& Action(engine::InputAction* GloamreachInputAsset::*field) const;

        // Not owned.
        GloamreachInputAsset* m_Wrapper;
    };

    // As a class nested in the wrapper it may name the private m_UI fields. Its accessors look the
    // action up on every call, so a view made before Dispose throws afterwards instead of
    // returning a stale action.
    class UIActions : public MapView<IUIActions> {
    public:
        using MapView::MapView;
        engine::InputAction& Navigate() const { return Action(&GloamreachInputAsset::m_UI_Navigate); }
        engine::InputAction& Submit() const { return Action(&GloamreachInputAsset::m_UI_Submit); }
        engine::InputAction& Cancel() const { return Action(&GloamreachInputAsset::m_UI_Cancel); }
        engine::InputAction& Point() const { return Action(&GloamreachInputAsset::m_UI_Point); }
        engine::InputAction& Click() const { return Action(&GloamreachInputAsset::m_UI_Click); }
        engine::InputAction& ScrollWheel() const { return Action(&GloamreachInputAsset::m_UI_ScrollWheel); }
        engine::InputAction& MiddleClick() const { return Action(&GloamreachInputAsset::m_UI_MiddleClick); }
        engine::InputAction& RightClick() const { return Action(&GloamreachInputAsset::m_UI_RightClick); }
        engine::InputAction& TrackedDevicePosition() const {
            return Action(&GloamreachInputAsset::m_UI_TrackedDevicePosition);
        }
        engine::InputAction& TrackedDeviceOrientation() const {
            return Action(&GloamreachInputAsset::m_UI_TrackedDeviceOrientation);
        }
        engine::InputAction& ComicSpeedUp() const { return Action(&GloamreachInputAsset::m_UI_ComicSpeedUp); }
    };

    // Works like UIActions, over the fields of the Gameplay map.
    class GameplayActions : public MapView<IGameplayActions> {
    public:
        using MapView::MapView;
        engine::InputAction& Ranged() const { return Action(&GloamreachInputAsset::m_Gameplay_Ranged); }
        engine::InputAction& Melee() const { return Action(&GloamreachInputAsset::m_Gameplay_Melee); }
        engine::InputAction& Alternate() const { return Action(&GloamreachInputAsset::m_Gameplay_Alternate); }
        engine::InputAction& Special() const { return Action(&GloamreachInputAsset::m_Gameplay_Special); }
        engine::InputAction& Dodge() const { return Action(&GloamreachInputAsset::m_Gameplay_Dodge); }
        engine::InputAction& LockTarget() const { return Action(&GloamreachInputAsset::m_Gameplay_LockTarget); }
        engine::InputAction& Pause() const { return Action(&GloamreachInputAsset::m_Gameplay_Pause); }
    };

    // Works like UIActions, for the single action of the Movement map.
    class MovementActions : public MapView<IMovementActions> {
    public:
        using MapView::MapView;
        engine::InputAction& Move() const { return Action(&GloamreachInputAsset::m_Movement_Move); }
    };

    // Reads the embedded document; a map or action missing from it is a std::invalid_argument.
    GloamreachInputAsset();
    // A copy would share the asset and hold the same subscription ids, so both could try to remove
    // the same callbacks. Declaring these also rules out moving, which keeps the address stored in
    // the views valid.
    GloamreachInputAsset(const GloamreachInputAsset&) = delete;
    GloamreachInputAsset& operator=(const GloamreachInputAsset&) = delete;

    // Doesn't go through Live(): after Dispose it returns an empty pointer instead of throwing. A
    // caller that copies the pointer keeps the parsed asset alive beyond Dispose.
    const std::shared_ptr<engine::InputActionAsset>& asset() const { return asset_; }
    // Lets go of the parsed asset; the wrapper is unusable afterwards.
    void Dispose();

    // From here to FindBinding the calls go to the asset through Live(), so each of them throws
    // std::logic_error after Dispose.
    const std::optional<engine::InputBinding>& bindingMask() const { return Live().bindingMask(); }
    void SetBindingMask(std::optional<engine::InputBinding> mask) { Live().SetBindingMask(std::move(mask)); }
    const std::optional<std::vector<engine::InputDevice*>>& devices() const { return Live().devices(); }
    void SetDevices(std::optional<std::vector<engine::InputDevice*>> devices) { Live().SetDevices(std::move(devices)); }
    const std::vector<engine::InputControlScheme>& controlSchemes() const { return Live().controlSchemes(); }
    bool Contains(const engine::InputAction& action) const { return Live().Contains(action); }
    std::vector<engine::InputAction*> GetEnumerator() const { return Live().actions(); }
    void Enable() { Live().Enable(); }
    void Disable() { Live().Disable(); }
    std::vector<engine::InputBinding> bindings() const { return Live().bindings(); }
    // By default the asset is asked not to throw for an unknown action, so the result should be
    // tested for null. The constructor asks for the opposite in its own lookups.
    engine::InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
        return Live().FindAction(actionNameOrId, throwIfNotFound);
    }
    // The action belonging to the binding comes back through the reference parameter, the index as
    // the return value.
    int FindBinding(const engine::InputBinding& bindingMask, engine::InputAction*& action) const {
        return Live().FindBinding(bindingMask, action);
    }

    // Making a view checks nothing; a disposed wrapper is noticed when the view is used.
    UIActions UI() { return UIActions(*this); }
    GameplayActions Gameplay() { return GameplayActions(*this); }
    MovementActions Movement() { return MovementActions(*this); }

    // Not const, because the first call stores the index found. Throws std::out_of_range if the
    // document lacks the scheme. The reference points into the asset's list, so it shouldn't be
    // kept past Dispose.
    const engine::InputControlScheme& KeyboardAndMouseScheme();
    const engine::InputControlScheme& GamepadScheme();

private:
    // What is needed to undo one action's callbacks: the action and the id returned by each of its
    // three events.
    struct Subscription {
        engine::InputAction* action;
        std::array<int, 3> ids;  // started, performed, cancelled
    };
    // One receiver with its subscriptions, one for each action of the map. A receiver appears at
    // most once in a list.
    template <class Receiver>
    struct CallbackEntry {
        // Compared by address to find the entry; not owned.
        Receiver* instance;
        std::vector<Subscription> subscriptions;
    };
    // An action and the receiver method it calls.
    template <class Receiver>
    using Hook = std::pair<engine::InputAction*, void (Receiver::*)(const CallbackContext&)>;

    // Const, yet it returns a changeable asset, since only the pointer to it is a member. Use this
    // rather than asset_ wherever the asset must exist.
    engine::InputActionAsset& Live() const;
    // cachedIndex is one of the two index fields at the end of the class and is updated in place.
    const engine::InputControlScheme& Scheme(int& cachedIndex, std::string_view name);
    // In these overloads the argument's type makes the choice and its value is ignored, so a null
    // pointer of the right type will do.
    engine::InputActionMap* MapOf(const IUIActions*) const { return m_UI; }
    engine::InputActionMap* MapOf(const IGameplayActions*) const { return m_Gameplay; }
    engine::InputActionMap* MapOf(const IMovementActions*) const { return m_Movement; }
    // Gives the templates the list that matches their receiver type. A new map needs an overload
    // here, in MapOf and in HooksOf.
    std::vector<CallbackEntry<IUIActions>>& CallbacksOf(const IUIActions*) { return m_UIActionsCallbackInterfaces; }
    std::vector<CallbackEntry<IGameplayActions>>& CallbacksOf(const IGameplayActions*) {
        return m_GameplayActionsCallbackInterfaces;
    }
    std::vector<CallbackEntry<IMovementActions>>& CallbacksOf(const IMovementActions*) {
        return m_MovementActionsCallbackInterfaces;
    }
    std::vector<Hook<IUIActions>> HooksOf(const IUIActions*) const;
    std::vector<Hook<IGameplayActions>> HooksOf(const IGameplayActions*) const;
    std::vector<Hook<IMovementActions>> HooksOf(const IMovementActions*) const;
    // Defined in the source file, which is enough because MapView's members, also defined there,
    // are what call them.
    template <class Receiver>
    void AddCallbacks(Receiver* instance);
    template <class Receiver>
    void RemoveCallbacks(Receiver* instance);
    template <class Receiver>
    void SetCallbacks(Receiver* instance);

    // Owns the maps and actions that the plain pointers below refer to.
    std::shared_ptr<engine::InputActionAsset> asset_;
    // Set once in the constructor and not cleared by Dispose, so these pointers may be followed
    // only after Live() has succeeded.
    engine::InputActionMap* m_UI = nullptr;
    engine::InputAction* m_UI_Navigate = nullptr;
    engine::InputAction* m_UI_Submit = nullptr;
    engine::InputAction* m_UI_Cancel = nullptr;
    engine::InputAction* m_UI_Point = nullptr;
    engine::InputAction* m_UI_Click = nullptr;
    engine::InputAction* m_UI_ScrollWheel = nullptr;
    engine::InputAction* m_UI_MiddleClick = nullptr;
    engine::InputAction* m_UI_RightClick = nullptr;
    engine::InputAction* m_UI_TrackedDevicePosition = nullptr;
    engine::InputAction* m_UI_TrackedDeviceOrientation = nullptr;
    engine::InputAction* m_UI_ComicSpeedUp = nullptr;
    engine::InputActionMap* m_Gameplay = nullptr;
    engine::InputAction* m_Gameplay_Ranged = nullptr;
    engine::InputAction* m_Gameplay_Melee = nullptr;
    engine::InputAction* m_Gameplay_Alternate = nullptr;
    engine::InputAction* m_Gameplay_Special = nullptr;
    engine::InputAction* m_Gameplay_Dodge = nullptr;
    engine::InputAction* m_Gameplay_LockTarget = nullptr;
    engine::InputAction* m_Gameplay_Pause = nullptr;
    engine::InputActionMap* m_Movement = nullptr;
    engine::InputAction* m_Movement_Move = nullptr;
    // The receivers of each map, in the order they were added. Changed by adding, removing and
    // Dispose.
    std::vector<CallbackEntry<IUIActions>> m_UIActionsCallbackInterfaces;
    std::vector<CallbackEntry<IGameplayActions>> m_GameplayActionsCallbackInterfaces;
    std::vector<CallbackEntry<IMovementActions>> m_MovementActionsCallbackInterfaces;
    // -1 means not looked up yet; Scheme() fills it in on first use.
    int m_KeyboardAndMouseSchemeIndex = -1;
    int m_GamepadSchemeIndex = -1;
};

}  // namespace gloam
