#pragma once

#include "engine/assets/EnumDescription.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class Fields;
class Selectable;

// Where keyboard and gamepad moves take the selection from a selectable: nowhere, to the nearest selectable
// in the direction (all directions, or only across or only up and down), or to the named neighbours.
struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };

    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    static void Reflect(Fields<Navigation>& fields);
};

inline EnumDescription<Navigation::Mode> ReflectEnum(Navigation::Mode) {
    return {"Navigation.Mode",
            {{"None", Navigation::Mode::None}, {"Horizontal", Navigation::Mode::Horizontal},
             {"Vertical", Navigation::Mode::Vertical}, {"Automatic", Navigation::Mode::Automatic},
             {"Explicit", Navigation::Mode::Explicit}}};
}

}  // namespace engine
