/*
 * Turns game events into one-shot clips on the shared effects source, with looping cooking sounds
 * on pooled sources. Most operations go through PlayEffect to Play, which checks clip, source and
 * permission in one place. The sound option acts twice: CanPlay blocks new sounds, and
 * HandleSoundChange sets the mixer's effects level. The restaurant jingle runs as a coroutine
 * because the saga-map music has to stay silent until it ends.
 */
#include "common/audio/SoundEffectsModel.h"

#include "common/audio/AudioSourceExtension.h"
#include "common/audio/PoolableAudioSource.h"
#include "engine/core/Random.h"
#include "foundation/extensions/IListExtensions.h"
#include "foundation/routines/ICoroutineRunner.h"

// The runner's life record is taken now, so that the destructor can tell whether the runner still
// exists without touching it.
SoundEffectsModel::SoundEffectsModel(IGameSettingsModel& gameSettings, const AudioData& data,
                                     AudioSourceFactory& audioSourceFactory,
                                     ICoroutineRunner* coroutineRunner, Quorvane::ITimeProvider& timeProvider)
    : gameSettings(gameSettings),
      data(data),
      audioSourceFactory(audioSourceFactory),
      coroutineRunner(coroutineRunner),
      runnerLife(coroutineRunner != nullptr ? coroutineRunner->RunnerLife() : nullptr),
      timeProvider(timeProvider) {
    gameSettings.OnSoundChange().Add(this, &SoundEffectsModel::HandleSoundChange);
    // A sound option stored as off must silence the effects bus from the first frame on.
    HandleSoundChange(gameSettings.IsSoundActive());
}

SoundEffectsModel::~SoundEffectsModel() {
    gameSettings.OnSoundChange().Remove(this, &SoundEffectsModel::HandleSoundChange);
    // The jingle's routine refers to this model; it must not outlive it on a longer-lived host.
    if (unlockRoutine && coroutineRunner != nullptr && !(runnerLife && runnerLife->destroyed)) {
        coroutineRunner->StopCoroutine(unlockRoutine);
    }
}

// SetActive changes only the flag read here, so it holds back new sounds but does not stop one
// already playing.
bool SoundEffectsModel::CanPlay() const {
    return isActive && gameSettings.IsSoundActive();
}

// A missing clip or source means silence, not an error, so callers need no checks of their own.
void SoundEffectsModel::Play(Engine::AudioSource* source, const AudioData::Clip& clip, float volume) {
    if (!clip || source == nullptr || !CanPlay())
        return;
    source->PlayOneShot(clip, volume);
}

// The result says that the call was taken, not that a sound was heard.
bool SoundEffectsModel::PlayEffect(const AudioData::Clip& clip) {
    Play(audioSourceFactory.SoundEffects(), clip);
    return true;
}

// Levels are in decibels: 0 leaves the signal unchanged and -80 is practically silent.
void SoundEffectsModel::HandleSoundChange(bool active) {
    if (!data.mixer)
        return;
    data.mixer->SetFloat(AUDIO_EFFECTS_VOLUME, active ? VOLUME_ON : VOLUME_OFF);
}

// Shares its clip with the upgrade click, but has no minimum interval and sets no pitch.
bool SoundEffectsModel::PlayButtonClick() {
    return PlayEffect(data.upgradeClick);
}

bool SoundEffectsModel::PlayButtonClick(Engine::AudioSource* source) {
    Play(source, data.upgradeClick);
    return true;
}

bool SoundEffectsModel::PlayCurrencyParticle() {
    return PlayEffect(data.currencyParticle);
}

bool SoundEffectsModel::PlayEarnSoftCurrency() {
    return PlayEffect(data.earnSoftCurrency);
}

bool SoundEffectsModel::PlayEarnSoftCurrency(Engine::AudioSource* source) {
    Play(source, data.earnSoftCurrency);
    return true;
}

// The plain effects from here on differ only in their clip; the sound check and the null checks
// stay in Play.
bool SoundEffectsModel::PlayItemEarned() {
    return PlayEffect(data.itemEarned);
}
bool SoundEffectsModel::PlayOrderAvailable() {
    return PlayEffect(data.orderAvailable);
}
bool SoundEffectsModel::PlayShortButtonClick() {
    return PlayEffect(data.shortButtonClick);
}

// Limits how often the click sounds. After a click at 10.00 s, a call at 10.05 returns false and
// one at 10.09 is accepted. A refused call does not move the stored time, so rapid tapping cannot
// hold the sound back for good.
bool SoundEffectsModel::PlayUpgradeButtonClick() {
    const float now = timeProvider.Time();
    if (now - lastUpgradeSoundTime < UPGRADE_SOUND_INTERVAL)
        return false;
    if (gameSettings.IsSoundActive()) {
        Engine::AudioSource* effects = audioSourceFactory.SoundEffects();
        // The pitch is a mixer parameter, set before the clip plays so that this click is heard
        // with it. It keeps its value until the next upgrade click changes it.
        if (effects != nullptr && effects->OutputAudioMixerGroup()) {
            if (auto mixer = effects->OutputAudioMixerGroup()->Mixer()) {
                mixer->SetFloat(PITCH, Engine::Random::Range(MIN_PITCH_VARIATION, MAX_PITCH_VARIATION));
            }
        }
        Play(effects, data.upgradeClick);
    }
    // Accepted calls count even when the sound option is off, so the return value follows the same
    // timing either way.
    lastUpgradeSoundTime = now;
    return true;
}

bool SoundEffectsModel::PlayWoosh() {
    return PlayEffect(data.woosh);
}
bool SoundEffectsModel::PlayOrderTicketCollected() {
    return PlayEffect(data.orderTicketCollected);
}
bool SoundEffectsModel::PlayOrderReady() {
    return PlayEffect(data.orderReady);
}
bool SoundEffectsModel::PlayEating() {
    return PlayEffect(data.eating);
}
bool SoundEffectsModel::PlayPayment() {
    return PlayEffect(data.payment);
}
bool SoundEffectsModel::PlayAngry() {
    return PlayEffect(data.angry);
}
bool SoundEffectsModel::PlayFoodExpire() {
    return PlayEffect(data.foodExpire);
}
bool SoundEffectsModel::PlayNeutralAssign() {
    return PlayEffect(data.neutralTableAssign);
}
bool SoundEffectsModel::PlayMatchAssign() {
    return PlayEffect(data.matchTableAssign);
}
bool SoundEffectsModel::PlayGetMoney() {
    return PlayEffect(data.getMoney);
}
bool SoundEffectsModel::PlayServeDish() {
    return PlayEffect(data.serveDish);
}
bool SoundEffectsModel::PlayStageStarEarned() {
    return PlayEffect(data.stageStarEarned);
}
bool SoundEffectsModel::PlayRestaurantStarEarned() {
    return PlayEffect(data.restaurantStarEarned);
}
bool SoundEffectsModel::PlayStarParticleCollected() {
    return PlayEffect(data.starParticleCollected);
}

// The loop is handed out even when nothing plays, so the taker can treat both cases alike and must
// return it in both. Permission is checked only here, at the start.
IAudioLoop* SoundEffectsModel::PlayCooking() {
    PoolableAudioSource* loop = audioSourceFactory.GetLoopableAudioSource();
    const AudioData::Clip& clip = Quorvane::IListExtensions::Random(data.cooking);
    Engine::AudioSource* source = loop->Source();
    if (CanPlay() && source != nullptr) {
        // Returning to the pool cleared the clip and disabled the source, so everything is set
        // again, and the source is enabled before Play.
        source->SetVolume(1);
        source->SetClip(clip);
        source->SetLoop(true);
        source->SetEnabled(true);
        source->Play();
    }
    return loop;
}

bool SoundEffectsModel::PlayServeFinalDish() {
    return PlayEffect(data.serveFinalDish);
}
bool SoundEffectsModel::PlayStageObjectiveStart() {
    return PlayEffect(data.stageObjectiveStart);
}
bool SoundEffectsModel::PlayConstraintTimeAlert() {
    return PlayEffect(data.constraintTimeAlert);
}
bool SoundEffectsModel::PlayBoostStarted() {
    return PlayEffect(data.rushMode);
}

// Clears the override made by FadeOutSagaMap instead of writing a level, so the music's own level
// need not be remembered here.
void SoundEffectsModel::FadeInSagaMap() {
    if (data.mixer)
        data.mixer->ClearFloat(SAGA_MAP_VOLUME);
}

void SoundEffectsModel::FadeOutSagaMap() {
    if (data.mixer)
        data.mixer->SetFloat(SAGA_MAP_VOLUME, VOLUME_OFF);
}

// Without a runner nothing happens at all, so the music is not silenced with no routine to bring
// it back. The handle is kept for the destructor.
void SoundEffectsModel::FadeAndPlayRestaurantUnlocked() {
    if (coroutineRunner == nullptr)
        return;
    unlockRoutine = coroutineRunner->StartCoroutine(RestaurantUnlocked());
}

Engine::Routine SoundEffectsModel::RestaurantUnlocked() {
    FadeOutSagaMap();
    // The jingle obeys the sound option like every other effect; without it the music comes back at once.
    if (CanPlay() && data.restaurantUnlocked) {
        // This bypasses Play, which is why permission and clip are tested just above. Waiting here
        // keeps the music silent for the length of the jingle.
        co_yield AudioSourceExtension::PlayAndWait(audioSourceFactory.SoundEffects(),
                                                   data.restaurantUnlocked);
    }
    FadeInSagaMap();
}

bool SoundEffectsModel::PlayUpgradeBought() {
    return PlayEffect(data.upgradeBought);
}
bool SoundEffectsModel::PlayClientSelect() {
    return PlayEffect(data.clientSelect);
}
bool SoundEffectsModel::PlaySetPenguinAction() {
    return PlayEffect(data.setPenguinAction);
}
bool SoundEffectsModel::PlayGrabPlate() {
    return PlayEffect(data.grabPlate);
}
bool SoundEffectsModel::PlayNewStagePoof() {
    return PlayEffect(data.newStagePoof);
}
// Also reachable through IPopupSoundEffect, so the consent prompt needs no other part of this
// model.
bool SoundEffectsModel::PlayPopup() {
    return PlayEffect(data.popup);
}
