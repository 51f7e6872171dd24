/*
 * Stands in for the game's sound effects by writing down the name of each play or fade request in
 * one shared list, without playing anything. Code under test calls it through ISoundEffectsModel
 * and is told that the sound played; the test then asks Count how often a name came up, or reads
 * the list for the order. The names are plain strings typed in each method, so a renamed operation
 * needs its string, and the tests that count it, changed as well.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/audio/ISoundEffectsModel.h"

namespace FloorTesting {

/// Sound effects that note every call by its operation's name.
class FloorSounds final : public ISoundEffectsModel {
public:
    bool PlayPopup() override {
        calls.emplace_back("PlayPopup");
        return true;
    }
    bool PlayButtonClick() override {
        calls.emplace_back("PlayButtonClick");
        return true;
    }
    // Fixed at true, whatever SetActive was given, so code that asks first still goes on to play
    // its sounds.
    bool IsActive() const override { return true; }
    // Notes the same name as the overload without a source, so one call to each makes
    // Count("PlayButtonClick") return 2.
    bool PlayButtonClick(Engine::AudioSource*) override {
        calls.emplace_back("PlayButtonClick");
        return true;
    }
    bool PlayCurrencyParticle() override {
        calls.emplace_back("PlayCurrencyParticle");
        return true;
    }
    bool PlayEarnSoftCurrency() override {
        calls.emplace_back("PlayEarnSoftCurrency");
        return true;
    }
    // Shares its name with the overload above; the list does not tell whether a source was passed.
    bool PlayEarnSoftCurrency(Engine::AudioSource*) override {
        calls.emplace_back("PlayEarnSoftCurrency");
        return true;
    }
    bool PlayItemEarned() override {
        calls.emplace_back("PlayItemEarned");
        return true;
    }
    bool PlayOrderAvailable() override {
        calls.emplace_back("PlayOrderAvailable");
        return true;
    }
    bool PlayShortButtonClick() override {
        calls.emplace_back("PlayShortButtonClick");
        return true;
    }
    bool PlayUpgradeButtonClick() override {
        calls.emplace_back("PlayUpgradeButtonClick");
        return true;
    }
    bool PlayWoosh() override {
        calls.emplace_back("PlayWoosh");
        return true;
    }
    // Leaves no entry in the list, so a test cannot count switches of the sound setting.
    void SetActive(bool) override {}
    bool PlayOrderTicketCollected() override {
        calls.emplace_back("PlayOrderTicketCollected");
        return true;
    }
    bool PlayOrderReady() override {
        calls.emplace_back("PlayOrderReady");
        return true;
    }
    bool PlayEating() override {
        calls.emplace_back("PlayEating");
        return true;
    }
    bool PlayPayment() override {
        calls.emplace_back("PlayPayment");
        return true;
    }
    bool PlayAngry() override {
        calls.emplace_back("PlayAngry");
        return true;
    }
    bool PlayFoodExpire() override {
        calls.emplace_back("PlayFoodExpire");
        return true;
    }
    bool PlayNeutralAssign() override {
        calls.emplace_back("PlayNeutralAssign");
        return true;
    }
    bool PlayMatchAssign() override {
        calls.emplace_back("PlayMatchAssign");
        return true;
    }
    bool PlayGetMoney() override {
        calls.emplace_back("PlayGetMoney");
        return true;
    }
    bool PlayServeDish() override {
        calls.emplace_back("PlayServeDish");
        return true;
    }
    bool PlayStageStarEarned() override {
        calls.emplace_back("PlayStageStarEarned");
        return true;
    }
    bool PlayRestaurantStarEarned() override {
        calls.emplace_back("PlayRestaurantStarEarned");
        return true;
    }
    bool PlayStarParticleCollected() override {
        calls.emplace_back("PlayStarParticleCollected");
        return true;
    }
    // The request is noted, but there is no loop to hand back, so callers have to accept a null
    // result here.
    IAudioLoop* PlayCooking() override {
        calls.emplace_back("PlayCooking");
        return nullptr;
    }
    bool PlayServeFinalDish() override {
        calls.emplace_back("PlayServeFinalDish");
        return true;
    }
    bool PlayStageObjectiveStart() override {
        calls.emplace_back("PlayStageObjectiveStart");
        return true;
    }
    bool PlayConstraintTimeAlert() override {
        calls.emplace_back("PlayConstraintTimeAlert");
        return true;
    }
    bool PlayBoostStarted() override {
        calls.emplace_back("PlayBoostStarted");
        return true;
    }
    // The three fades return nothing, yet they are noted like the plays and can be counted in the
    // same way.
    void FadeInSagaMap() override { calls.emplace_back("FadeInSagaMap"); }
    void FadeOutSagaMap() override { calls.emplace_back("FadeOutSagaMap"); }
    void FadeAndPlayRestaurantUnlocked() override { calls.emplace_back("FadeAndPlayRestaurantUnlocked"); }
    bool PlayUpgradeBought() override {
        calls.emplace_back("PlayUpgradeBought");
        return true;
    }
    bool PlayClientSelect() override {
        calls.emplace_back("PlayClientSelect");
        return true;
    }
    bool PlaySetPenguinAction() override {
        calls.emplace_back("PlaySetPenguinAction");
        return true;
    }
    bool PlayGrabPlate() override {
        calls.emplace_back("PlayGrabPlate");
        return true;
    }
    bool PlayNewStagePoof() override {
        calls.emplace_back("PlayNewStagePoof");
        return true;
    }
    /// How often the operation was called.
    int Count(const std::string& name) const {
        // Matches the whole name, including case, and gives 0 for a name that was not noted, which
        // also means that a misspelt name looks like a silent sound. The cast lets the result be
        // compared with plain int literals.
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
    // In call order, oldest first. Nothing in this class empties it, so counts run over the
    // object's whole life unless a test clears the list itself.
    std::vector<std::string> calls;
};

}  // namespace FloorTesting
