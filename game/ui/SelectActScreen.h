#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/persistence/StowSpecificPathSaveHelper.h"
#include "game/ui/BTNGameDifficultyTween.h"
#include "game/ui/IInitializable.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIScreen.h"

namespace gloam {

class BTNSelectActPanel;

// The act and difficulty selection of the main menu: one panel per act of the game (made from a template
// for every act configuration that has no authored panel), and Normal and Hard, which store the difficulty
// and go back to the main menu.
class SelectActScreen final : public UIScreen, public IInitializable {
public:
    static constexpr const char* gameSettingsGameDifficultyKey = "SETTINGS_GAME_DIFFICULTY";
    static constexpr float kBackToMenuSeconds = 0.36f;

    // "GameSettings.stow", which levels read the difficulty from too.
    static StowSpecificPathSaveHelper& gameSettingsDB();

    engine::Ref<UIButton> btnBack;
    engine::Ref<UIButton> btnNormal;
    engine::Ref<UIButton> btnHard;
    std::vector<engine::Ref<BTNSelectActPanel>> actPanels;
    // A panel copied for each act without one, under `panelsHolder`.
    engine::Ref<BTNSelectActPanel> panelTemplate;
    engine::Ref<engine::Transform> panelsHolder;

    // Makes the missing panels and starts loading every cover.
    void Init() override;
    void CloseAllToggles();

    void Start() override;

    static void Reflect(engine::Fields<SelectActScreen>& fields);

private:
    void ChooseDifficulty(bool hard);
    void MakeMissingPanels();
    static BTNGameDifficultyTween* TweenOf(const engine::Ref<UIButton>& button);
};

}  // namespace gloam
