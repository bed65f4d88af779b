#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

template <class T>
class Fields;
class Dropdown;

// Put on each item of an open dropdown list: a cancel while an item is selected closes the list.
class DropdownItem final : public Behaviour, public ICancelHandler {
public:
    Ref<Dropdown> dropdown;

    void OnCancel(BaseEventData& eventData) override;

    static void Reflect(Fields<DropdownItem>& fields);
};

}  // namespace engine
