#pragma once

#include "common/audio/IAudioLoop.h"
#include "common/audio/IPopupSoundEffect.h"
#include "ui/controls/IButtonClickSoundEffect.h"

namespace Engine {
class AudioSource;
}

/// One operation per game event that makes a sound. Each plays its clip once on the effects source
/// at full volume while effects are active and the sound option is on, and returns true even when
/// it stays silent, unless said otherwise.
class ISoundEffectsModel : public Quorvane::ATT::IPopupSoundEffect, public IButtonClickSoundEffect {
public:
    /// Whether the model plays at all (on from the start).
    virtual bool IsActive() const = 0;
    /// The button click (the upgrade-click clip).
    bool PlayButtonClick() override = 0;
    /// The button click, on the given source.
    virtual bool PlayButtonClick(Engine::AudioSource* source) = 0;
    /// A particle reaching its place in the top bar.
    virtual bool PlayCurrencyParticle() = 0;
    /// Coins earned.
    virtual bool PlayEarnSoftCurrency() = 0;
    /// Coins earned, on the given source.
    virtual bool PlayEarnSoftCurrency(Engine::AudioSource* source) = 0;
    /// An earned item shown.
    virtual bool PlayItemEarned() = 0;
    /// A table ready to order.
    virtual bool PlayOrderAvailable() = 0;
    /// The short click, as when the narrator finishes a line.
    virtual bool PlayShortButtonClick() = 0;
    /// The upgrade click at a slightly varied pitch; false (and silent) within 0.08 s of the last.
    virtual bool PlayUpgradeButtonClick() = 0;
    /// A woosh.
    virtual bool PlayWoosh() = 0;
    /// Turns the model's playing on or off.
    virtual void SetActive(bool active) = 0;
    /// The waiter took a table's order.
    virtual bool PlayOrderTicketCollected() = 0;
    /// A dish finished cooking.
    virtual bool PlayOrderReady() = 0;
    /// A group started eating.
    virtual bool PlayEating() = 0;
    /// A table waiting for payment.
    virtual bool PlayPayment() = 0;
    /// A group's angry reaction.
    virtual bool PlayAngry() = 0;
    /// Food gone bad.
    virtual bool PlayFoodExpire() = 0;
    /// A group seated at a table without a colour match.
    virtual bool PlayNeutralAssign() = 0;
    /// A group seated at a table of its colour.
    virtual bool PlayMatchAssign() = 0;
    /// The player collected a table's money.
    virtual bool PlayGetMoney() = 0;
    /// A dish served while the group awaits others.
    virtual bool PlayServeDish() = 0;
    /// A stage's star shown on the saga map.
    virtual bool PlayStageStarEarned() = 0;
    /// A star shown in the restaurant's progress.
    virtual bool PlayRestaurantStarEarned() = 0;
    /// A star particle reaching the restaurant's progress.
    virtual bool PlayStarParticleCollected() = 0;
    /// Starts a random cooking sound, looping on a pooled source (silent while the model may not
    /// play); the taker must Stop it. The loop belongs to the pool.
    virtual IAudioLoop* PlayCooking() = 0;
    /// The group's last dish served.
    virtual bool PlayServeFinalDish() = 0;
    /// The stage objective banner.
    virtual bool PlayStageObjectiveStart() = 0;
    /// A tick of a time-limited stage near its end.
    virtual bool PlayConstraintTimeAlert() = 0;
    /// The rush started.
    virtual bool PlayBoostStarted() = 0;
    /// Gives the saga-map music its own level back.
    virtual void FadeInSagaMap() = 0;
    /// Silences the saga-map music.
    virtual void FadeOutSagaMap() = 0;
    /// Silences the saga-map music while the restaurant-unlock jingle sounds, then brings it back.
    virtual void FadeAndPlayRestaurantUnlocked() = 0;
    /// An upgrade bought.
    virtual bool PlayUpgradeBought() = 0;
    /// The player tapped a customer group.
    virtual bool PlayClientSelect() = 0;
    /// A tapped action queued for the waiter.
    virtual bool PlaySetPenguinAction() = 0;
    /// The waiter picked up a dish.
    virtual bool PlayGrabPlate() = 0;
    /// A new stage appearing on the saga map.
    virtual bool PlayNewStagePoof() = 0;
};
