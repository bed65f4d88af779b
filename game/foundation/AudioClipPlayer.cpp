/*
 * Plays one-shot sounds by borrowing a pooled source, running it for the clip's length and
 * returning it. Every request passes the mute check, then the per-frame cap, and only then takes a
 * source and starts a routine on CoroutineRunner. The cap's counts are cleared in Update, and the
 * mute flag is a cached copy of the AudioSettings switch, refreshed by its event.
 */
#include "game/foundation/AudioClipPlayer.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Waits.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {
namespace {

// Sources are held a little past the clip's end so the tail is never cut.
constexpr float kReleaseMargin = 0.1f;

}  // namespace

void AudioClipPlayer::PostAwake() {
    picks_.Seed(engine::Application::Current().options().seed);
    for (int i = 0; i < kInitialPoolSize; ++i) PushNewElement();
}

void AudioClipPlayer::Start() {
    // Read once directly, because the subscription below reports only later toggles.
    UpdateMuted();
    AudioSettings::Instance()->OnSoundToggled.Add(Handler<>::Bind(*this, &AudioClipPlayer::UpdateMuted));
}

void AudioClipPlayer::Update() {
    // Only the counts are reset; the keys stay, so the map keeps a shared hold on the clips it has
    // seen.
    for (auto& [clip, count] : clipCap_) count = 0;
}

void AudioClipPlayer::UpdateMuted() { muted_ = !AudioSettings::Instance()->SoundOn(); }

void AudioClipPlayer::PlayRandom(const std::vector<Clip>& clips, float volume) {
    if (muted_ || clips.empty()) return;
    Request(Pick(clips), volume, 1.0f);
}

const AudioClipPlayer::Clip& AudioClipPlayer::Pick(const std::vector<Clip>& clips) {
    // A single clip is returned without drawing, so it does not advance the generator.
    if (clips.size() == 1) return clips.front();
    // The remainder keeps the index in range: with 3 clips, a draw of 7 picks index 1. The list
    // must not be empty, which PlayRandom checks first.
    return clips[picks_.NextUInt() % clips.size()];
}

void AudioClipPlayer::Request(const Clip& clip, float volume, float pitch) {
    if (muted_ || clip == nullptr) return;
    // Claimed before PopElement, so a request over the cap takes no source out of the pool.
    if (!ClaimStart(clip)) return;
    CoroutineRunner::Instance()->StartRoutine(
        PlayRoutine(engine::Ref<AudioClipPlayer>(*this), PopElement(), clip, volume, pitch));
}

bool AudioClipPlayer::ClaimStart(const Clip& clip) {
    // A clip seen for the first time gets a zero count here. With a cap of 3, the fourth claim
    // before the next Update returns false.
    int& count = clipCap_[clip];
    if (count >= maxClipsPlayedAtOnce) return false;
    ++count;
    return true;
}

void AudioClipPlayer::PushNewElement() {
    engine::GameObject& child = engine::GameObject::Create("ClipPlayer", transform());
    child.transform().SetLocalPosition(engine::Vector3::zero());
    child.transform().SetLocalRotation(engine::Quaternion::identity());
    child.transform().SetLocalScale(engine::Vector3::one());
    auto element = std::make_shared<AudioSourcePoolElement>();
    element->source = child.AddComponent<engine::AudioSource>();
    child.SetActive(false);
    poolElements_.push_back(std::move(element));
}

AudioClipPlayer::Element AudioClipPlayer::PopElement() {
    if (poolElements_.empty()) PushNewElement();
    Element element = std::move(poolElements_.back());
    poolElements_.pop_back();
    element->inUse = true;
    return element;
}

void AudioClipPlayer::Release(const Element& element) {
    element->inUse = false;
    poolElements_.push_back(element);
}

// Static, with its arguments held by value, because it runs on another host and may outlast the
// player.
engine::Routine AudioClipPlayer::PlayRoutine(engine::Ref<AudioClipPlayer> player, Element element, Clip clip,
                                             float volume, float pitch) {
    engine::AudioSource& source = *element->source;
    source.gameObject().SetActive(true);
    source.pitch = pitch;
    source.SetVolume(volume);
    source.SetClip(clip);
    source.Play();
    co_await engine::WaitForSecondsRealtime{clip->length + kReleaseMargin};
    // The player and its sources go with their scene; a source left over after that is not reused.
    engine::AudioSource* played = element->source.Get();
    AudioClipPlayer* owner = player.Get();
    if (played == nullptr || owner == nullptr) co_return;
    played->Stop();
    played->SetClip(nullptr);
    played->gameObject().SetActive(false);
    // Returned last, once stopped, cleared and inactive, so the next user never receives a source
    // still in use.
    owner->Release(element);
}

void AudioClipPlayer::Reflect(engine::Fields<AudioClipPlayer>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("maxClipsPlayedAtOnce", &AudioClipPlayer::maxClipsPlayedAtOnce);
}

}  // namespace gloam
