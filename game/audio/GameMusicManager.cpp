/*
 * Keeps two music tracks and decides which one is heard. Encounter bar events lead to SwitchTo,
 * which records the incoming track as current and, unless muted, starts a volume fade on each
 * track through Fade and ChangeVolume. The music switch leads to OnMusicToggled, which pauses or
 * plays the source recorded as current. Start fills both tracks before it listens for the
 * encounter events, because their handlers work on them.
 */
#include "game/audio/GameMusicManager.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/EventManager.h"

namespace gloam {

namespace {

// Without the settings manager in the scene, music plays.
bool MusicOn() {
    AudioSettings* settings = AudioSettings::Instance().Get();
    return settings == nullptr || settings->MusicOn();
}

}  // namespace

void GameMusicManager::Start() {
    muted_ = !MusicOn();
    if (auto* settings = AudioSettings::Instance().Get()) {
        settings->OnMusicToggled.Add(Handler<>::Bind(*this, &GameMusicManager::OnMusicToggled));
    }
    normal_ = Track{normalMusicAudioSource, normalInCSS, normalOutCSS, 1.0f, {}};
    combat_ = Track{combatMusicAudioSource, combatInCSS, combatOutCSS, 1.0f, {}};
    // The volume set on the source becomes its fade-in target, so it is read before any fade
    // changes it; a missing source keeps 1.
    if (auto* source = normal_.source.Get()) normal_.defaultVolume = source->volume();
    if (auto* source = combat_.source.Get()) combat_.defaultVolume = source->volume();
    EventManager::StartListening(EventManager::OnEncounterBarAppears,
                                 EventHandler::Bind(*this, &GameMusicManager::SwitchToCombatMusic));
    EventManager::StartListening(EventManager::OnEncounterBarDisappears,
                                 EventHandler::Bind(*this, &GameMusicManager::SwitchToNormalMusic));
    // Recorded even when muted, so OnMusicToggled has a source to start later.
    SetCurrentSourceSettings(normal_.source, normal_.defaultVolume);
    if (auto* combat = combat_.source.Get()) combat->Stop();
    if (!muted_) {
        if (auto* source = normal_.source.Get()) source->Play();
        return;
    }
    if (auto* source = normal_.source.Get()) source->Stop();
    if (auto* ambient = ambientMusicAudioSource.Get()) ambient->Stop();
}

void GameMusicManager::OnDestroy() {
    if (auto* settings = AudioSettings::Instance().Get()) {
        settings->OnMusicToggled.Remove(Handler<>::Bind(*this, &GameMusicManager::OnMusicToggled));
    }
    EventManager::StopListening(EventManager::OnEncounterBarAppears,
                                EventHandler::Bind(*this, &GameMusicManager::SwitchToCombatMusic));
    EventManager::StopListening(EventManager::OnEncounterBarDisappears,
                                EventHandler::Bind(*this, &GameMusicManager::SwitchToNormalMusic));
}

void GameMusicManager::SwitchToCombatMusic(const EventParam&) { SwitchTo(combat_, normal_); }

void GameMusicManager::SwitchToNormalMusic(const EventParam&) { SwitchTo(normal_, combat_); }

void GameMusicManager::SwitchTo(Track& incoming, Track& outgoing) {
    // Also while muted, so switching music on later plays the right track.
    SetCurrentSourceSettings(incoming.source, incoming.defaultVolume);
    if (muted_) return;
    engine::AudioSource* in = incoming.source.Get();
    engine::AudioSource* out = outgoing.source.Get();
    if (in == nullptr) return;
    // Position as a share of the clip: 30 s into a 120 s clip gives 0.25, which puts an 80 s
    // incoming clip at 20 s. A missing or zero-length clip gives 0 instead of a division by zero.
    const float fraction = out != nullptr && out->clip() != nullptr && out->clip()->length > 0.0f
                               ? out->time() / out->clip()->length
                               : 0.0f;
    Fade(incoming, incoming.defaultVolume, incoming.inCSS, nullptr);
    in->Play();
    if (syncClipLengths && in->clip() != nullptr) in->SetTime(in->clip()->length * fraction);
    if (out == nullptr) return;
    // The callback holds the source reference, not the track, and looks it up again because the
    // source may be gone when the fade ends.
    Fade(outgoing, 0.0f, outgoing.outCSS, [source = outgoing.source] {
        if (auto* fadedOut = source.Get()) fadedOut->Stop();
    });
}

void GameMusicManager::Fade(Track& track, float volume, std::shared_ptr<EaseCSS> css, std::function<void()> onDone) {
    // Fades run on the shared runner, which must exist, so the old handle has to be stopped there
    // too.
    CoroutineRunner& runner = *CoroutineRunner::Instance();
    runner.StopCoroutineHandle(track.fade);
    track.fade = runner.StartRoutine(ChangeVolume(track.source, volume, std::move(css), std::move(onDone)));
}

void GameMusicManager::OnMusicToggled() {
    muted_ = !MusicOn();
    engine::AudioSource* ambient = ambientMusicAudioSource.Get();
    engine::AudioSource* current = currentAudioSource_.Get();
    if (muted_) {
        if (ambient != nullptr) ambient->Stop();
        // Paused, not stopped, to keep the track's position.
        if (current != nullptr) current->Pause();
        return;
    }
    if (ambient != nullptr) ambient->Play();
    if (current == nullptr) return;
    // A switch made while muted starts no fade, so this source may still sit at 0 from its last
    // fade-out.
    current->SetVolume(defaultVolume_);
    current->Play();
}

void GameMusicManager::SetCurrentSourceSettings(engine::Ref<engine::AudioSource> currentSource, float defaultVolume) {
    currentAudioSource_ = currentSource;
    defaultVolume_ = defaultVolume;
}

engine::Routine GameMusicManager::ChangeVolume(engine::Ref<engine::AudioSource> whichSource, float volume,
                                               std::shared_ptr<EaseCSS> css, std::function<void()> onDone) {
    if (whichSource.Get() == nullptr) co_return;
    // Taken before the delay. Going from 0.8 to 0.2 the change is -0.6, so a curve value of 0.5
    // gives a volume of 0.5.
    const float start = whichSource->volume();
    const float change = volume - start;
    const float delay = css != nullptr ? css->delayBeforeAnimation.amount() : 0.0f;
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    const float duration = css != nullptr ? css->duration.amount() : 0.0f;
    // A zero duration or a missing style skips the loop, and with it the division, so the volume
    // is set at once.
    for (float t = 0.0f; duration > 0.0f && t <= duration; t += engine::Time::deltaTime()) {
        // Looked up after every wait, since the source may be destroyed meanwhile; the fade then
        // ends without calling onDone.
        engine::AudioSource* source = whichSource.Get();
        if (source == nullptr) co_return;
        source->SetVolume(start + css->curve.Evaluate(t / duration) * change);
        co_await engine::NextFrame{};
    }
    engine::AudioSource* source = whichSource.Get();
    if (source == nullptr) co_return;
    // Frame steps rarely land exactly on the duration, so the target is set outright before onDone
    // runs.
    source->SetVolume(volume);
    if (onDone) onDone();
}

void GameMusicManager::Reflect(engine::Fields<GameMusicManager>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("syncClipLengths", &GameMusicManager::syncClipLengths);
    fields.Field("normalMusicAudioSource", &GameMusicManager::normalMusicAudioSource);
    fields.Field("normalInCSS", &GameMusicManager::normalInCSS);
    fields.Field("normalOutCSS", &GameMusicManager::normalOutCSS);
    fields.Field("combatMusicAudioSource", &GameMusicManager::combatMusicAudioSource);
    fields.Field("combatInCSS", &GameMusicManager::combatInCSS);
    fields.Field("combatOutCSS", &GameMusicManager::combatOutCSS);
    fields.Field("ambientMusicAudioSource", &GameMusicManager::ambientMusicAudioSource);
}

}  // namespace gloam
