/*
 * Fills in and wires the continue prompt each time it is shown. The saved scene index drives both
 * the act title and the scene that Continue loads, while the play time comes from the current act
 * session. Continue asks for the last checkpoint and loads the scene; Give Up clears the continue
 * data and closes the prompt.
 */
#include "game/ui/GameInProgressScreen.h"

#include <fmt/format.h>

#include "engine/assets/Reflection.h"
#include "game/levels/LevelLoader.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/ActManager.h"
#include "game/progression/ActSessionState.h"
#include "game/ui/UIFlow.h"

namespace gloam {

std::string GameInProgressScreen::FormatPlayTime(int seconds) {
    // A negative count is raised to zero first, since the remainders below would otherwise be
    // negative too.
    int span = seconds < 0 ? 0 : seconds;
    return fmt::format("{:02}:{:02}", (span / 60) % 60, span % 60);
}

void GameInProgressScreen::Show(engine::GameObject* source, OnDone onDone) {
    UIScreen::Show(source, std::move(onDone));
    int scene = SaveSystem::continueSceneIndex();
    auto act = ActManager::Instance()->GetActDataFromSceneIndex(scene);
    // If no act owns the saved scene, the title keeps the text it had.
    if (ITextBox* title = actTitleText.type(); title != nullptr && act != nullptr && act->config != nullptr) {
        title->SetText(act->config->title);
    }
    ActSessionState* session = ActSessionState::Instance().Get();
    // Without a session the time reads 00:00.
    if (ITextBox* time = timePlayedText.type()) time->SetText(FormatPlayTime(session != nullptr ? session->sessionDurationSeconds : 0));
    if (engine::Button* button = btnContinue.Get()) {
        button->onClick.Clear();
        // The scene is captured by value, so Continue loads the one the title was chosen for even
        // if the save changes while the prompt is open.
        button->onClick.Add([scene] {
            // The flag concerns the next start, so it is set before the load that brings that
            // start about.
            SaveSystem::SetLoadLastCheckpointOnNextStart(true);
            if (LevelLoader* loader = LevelLoader::Instance().Get()) loader->LoadSpecificScene(scene, true);
        });
    }
    if (engine::Button* button = btnGiveUp.Get()) {
        button->onClick.Clear();
        button->onClick.Add([] {
            SaveSystem::ClearContinueData();
            if (UIFlow* flow = UIFlow::Instance().Get()) flow->CloseActiveScreen(nullptr);
        });
    }
}

void GameInProgressScreen::Reflect(engine::Fields<GameInProgressScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Field("actTitleText", &GameInProgressScreen::actTitleText);
    fields.Field("timePlayedText", &GameInProgressScreen::timePlayedText);
    fields.Field("btnContinue", &GameInProgressScreen::btnContinue);
    fields.Field("btnGiveUp", &GameInProgressScreen::btnGiveUp);
}

}  // namespace gloam
