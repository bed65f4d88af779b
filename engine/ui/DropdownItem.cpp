/*
 * Passes a cancel on a list item to the dropdown it refers to, and ignores it without one.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/assets/Reflection.h"
#include "engine/ui/Dropdown.h"

namespace engine {

void DropdownItem::OnCancel(BaseEventData&) {
    if (Dropdown* owner = dropdown.Get()) owner->Hide();
}

void DropdownItem::Reflect(Fields<DropdownItem>& fields) {
    fields.Base<Behaviour>();
    fields.Field("dropdown", &DropdownItem::dropdown);
}

}  // namespace engine
