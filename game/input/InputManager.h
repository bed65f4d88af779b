#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/rendering/Texture2D.h"
#include "game/foundation/MonoSingleton.h"
#include "game/input/GloamreachInputAsset.h"

namespace gloam {

// Owns the scene's input document and decides which maps are live: the UI map in the main menus; in a level
// the Gameplay and Movement maps, traded for the UI map while screens of the navigation stack are open.
// It also sets the system cursor for the gameplay type.
class InputManager : public MonoSingleton<InputManager> {
public:
    // The one wrapper of the scene; none when the document could not be read.
    std::unique_ptr<GloamreachInputAsset> playerInput;
    // Either may be unset: the system's default cursor then.
    std::shared_ptr<const engine::Texture2D> mainMenuCursorImage;
    std::shared_ptr<const engine::Texture2D> gameplayCursorImage;

    void PostAwake() override;
    void Start() override;

    void EnableUIControls();
    void EnableGameplayControls();
    void SetCursor();

    static void Reflect(engine::Fields<InputManager>& fields);

private:
    void HookNavigationStack();
};

}  // namespace gloam
