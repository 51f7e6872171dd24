#pragma once

#include <memory>

#include "common/audio/AudioData.h"
#include "common/audio/AudioSourceFactory.h"
#include "common/audio/ISoundEffectsModel.h"
#include "common/options/IGameSettingsModel.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "foundation/providers/ITimeProvider.h"

class ICoroutineRunner;

/// Plays the game's sound effects on the shared effects source (loops on pooled sources) while it is
/// active and the sound option is on, and keeps the mixer's effects level in step with that option.
class SoundEffectsModel final : public ISoundEffectsModel {
public:
    static constexpr const char* PITCH = "UpgradeButtonPitch";
    static constexpr const char* AUDIO_EFFECTS_VOLUME = "AudioEffectsVolume";
    static constexpr const char* SAGA_MAP_VOLUME = "SagaMapVolume";
    static constexpr float MIN_PITCH_VARIATION = 0.9f;
    static constexpr float MAX_PITCH_VARIATION = 1.1f;
    /// Decibels.
    static constexpr float VOLUME_ON = 0;
    /// Decibels.
    static constexpr float VOLUME_OFF = -80;
    /// The shortest time between two upgrade clicks, in seconds.
    static constexpr float UPGRADE_SOUND_INTERVAL = 0.08f;

    /// Subscribes to the sound option and brings the mixer's effects level to its current value.
    SoundEffectsModel(IGameSettingsModel& gameSettings, const AudioData& data,
                      AudioSourceFactory& audioSourceFactory, ICoroutineRunner* coroutineRunner,
                      Quorvane::ITimeProvider& timeProvider);
    ~SoundEffectsModel() override;
    SoundEffectsModel(const SoundEffectsModel&) = delete;
    SoundEffectsModel& operator=(const SoundEffectsModel&) = delete;

    bool IsActive() const override { return isActive; }
    void SetActive(bool active) override { isActive = active; }

    bool PlayButtonClick() override;
    bool PlayButtonClick(Engine::AudioSource* source) override;
    bool PlayCurrencyParticle() override;
    bool PlayEarnSoftCurrency() override;
    bool PlayEarnSoftCurrency(Engine::AudioSource* source) override;
    bool PlayItemEarned() override;
    bool PlayOrderAvailable() override;
    bool PlayShortButtonClick() override;
    bool PlayUpgradeButtonClick() override;
    bool PlayWoosh() override;
    bool PlayOrderTicketCollected() override;
    bool PlayOrderReady() override;
    bool PlayEating() override;
    bool PlayPayment() override;
    bool PlayAngry() override;
    bool PlayFoodExpire() override;
    bool PlayNeutralAssign() override;
    bool PlayMatchAssign() override;
    bool PlayGetMoney() override;
    bool PlayServeDish() override;
    bool PlayStageStarEarned() override;
    bool PlayRestaurantStarEarned() override;
    bool PlayStarParticleCollected() override;
    IAudioLoop* PlayCooking() override;
    bool PlayServeFinalDish() override;
    bool PlayStageObjectiveStart() override;
    bool PlayConstraintTimeAlert() override;
    bool PlayBoostStarted() override;
    void FadeInSagaMap() override;
    void FadeOutSagaMap() override;
    void FadeAndPlayRestaurantUnlocked() override;
    bool PlayUpgradeBought() override;
    bool PlayClientSelect() override;
    bool PlaySetPenguinAction() override;
    bool PlayGrabPlate() override;
    bool PlayNewStagePoof() override;
    bool PlayPopup() override;

private:
    /// Effects are active and the sound option is on.
    bool CanPlay() const;
    /// Plays the clip once on the source when there are both and the model may play.
    void Play(Engine::AudioSource* source, const AudioData::Clip& clip, float volume = 1.0f);
    bool PlayEffect(const AudioData::Clip& clip);
    void HandleSoundChange(bool active);
    Engine::Routine RestaurantUnlocked();

    IGameSettingsModel& gameSettings;
    const AudioData& data;
    AudioSourceFactory& audioSourceFactory;
    ICoroutineRunner* coroutineRunner;
    std::shared_ptr<Engine::ObjectLife> runnerLife;
    Quorvane::ITimeProvider& timeProvider;
    Engine::Coroutine unlockRoutine;
    bool isActive = true;
    float lastUpgradeSoundTime = 0;
};
