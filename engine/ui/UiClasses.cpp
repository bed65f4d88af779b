/*
 * Registers the engine's UI classes with the reflection, one asset and otherwise components, so
 * that scene, prefab and asset files can name them. It holds no state of its own and has to run
 * before such files are read.
 */
#include "engine/ui/UiClasses.h"

#include "engine/assets/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIColorEffect.h"
#include "engine/ui/UIGradient.h"

namespace engine {

void RegisterUiClasses() {
    // A sprite sheet is a data asset rather than something attached to a game object, hence the
    // different macro.
    GLOAM_REGISTER_ASSET(SpriteSheet);
    GLOAM_REGISTER_COMPONENT(Button);
    GLOAM_REGISTER_COMPONENT(Canvas);
    GLOAM_REGISTER_COMPONENT(CanvasGroup);
    GLOAM_REGISTER_COMPONENT(CanvasScaler);
    GLOAM_REGISTER_COMPONENT(Dropdown);
    GLOAM_REGISTER_COMPONENT(DropdownItem);
    // The grid, horizontal and vertical groups share LayoutGroup.h, so each needs its own line
    // here despite the single include.
    GLOAM_REGISTER_COMPONENT(GridLayoutGroup);
    GLOAM_REGISTER_COMPONENT(HorizontalLayoutGroup);
    GLOAM_REGISTER_COMPONENT(Image);
    GLOAM_REGISTER_COMPONENT(InputField);
    GLOAM_REGISTER_COMPONENT(RawImage);
    GLOAM_REGISTER_COMPONENT(RectTransform);
    GLOAM_REGISTER_COMPONENT(Slider);
    GLOAM_REGISTER_COMPONENT(Text);
    GLOAM_REGISTER_COMPONENT(Toggle);
    GLOAM_REGISTER_COMPONENT(UIColorEffect);
    GLOAM_REGISTER_COMPONENT(UIGradient);
    GLOAM_REGISTER_COMPONENT(VerticalLayoutGroup);
}

}  // namespace engine
