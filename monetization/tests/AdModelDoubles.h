/*
 * Replaces the ad placement models in tests with plain fields and events. A shared template
 * answers the common part of the interface, and two subclasses add what the clutch and the
 * double-reward placements need on top. Nothing here raises an event: a test that changes a field
 * also invokes the matching event when the code under test should hear of it.
 */
#pragma once

// Placements whose state the test sets through public fields, for screens and controllers that only
// follow a placement.

#include <string>

#include "monetization/ads/placements/IClutchAdModel.h"
#include "monetization/ads/placements/IDoubleRewardModel.h"

namespace Testing {

// Interface has to declare the members overridden here; whatever else it leaves abstract is up to
// the subclass.
template <class Interface>
class AdModelDouble : public Interface {
public:
    Engine::Event<>& OnRewardGranted() override { return rewardGranted; }
    Engine::Event<bool>& OnVisibilityChanged() override { return visibilityChanged; }
    Engine::Event<bool>& OnButtonAvaliabilityChanged() override { return buttonAvailabilityChanged; }
    Engine::Event<const std::string&>& OnButtonLocalizationChanged() override { return localizationChanged; }
    Engine::Event<bool>& OnInteractabilityChanged() override { return interactabilityChanged; }
    bool IsVisible() const override { return visible; }
    bool IsAdAvailable() const override { return adAvailable; }
    void SetIsAdAvailable(bool value) override { adAvailable = value; }
    bool IsButtonAvailable() const override { return buttonAvailable; }
    void SetIsButtonAvailable(bool value) override { buttonAvailable = value; }
    bool HasInternetConnection() const override { return connected; }
    void SetHasInternetConnection(bool value) override { connected = value; }
    bool WasRewardGranted() const override { return rewardWasGranted; }
    // Derived from two fields and never stored: with the defaults (connected, no ad) it is false,
    // and setting adAvailable alone makes it true. No event announces the change.
    bool IsInteractable() const override { return adAvailable && connected; }
    const std::string& ButtonLocalizationTerm() const override { return buttonTerm; }
    void Initialize(bool isAdAvailable, bool hasInternetConnection) override {
        adAvailable = isAdAvailable;
        connected = hasInternetConnection;
    }
    // Clears only the granted flag; availability, visibility and showRequests keep their values,
    // so the count runs on across resets.
    void Reset() override { rewardWasGranted = false; }
    // Counts the request and neither grants nor closes. To play a watched ad, the test sets
    // rewardWasGranted and invokes rewardGranted itself.
    void ShowAd() override { ++showRequests; }
    void Dispose() override {}

    Engine::Event<> rewardGranted;
    Engine::Event<bool> visibilityChanged, buttonAvailabilityChanged, interactabilityChanged;
    Engine::Event<const std::string&> localizationChanged;
    bool visible = false;
    bool adAvailable = false;
    bool buttonAvailable = false;
    bool connected = true;
    bool rewardWasGranted = false;
    int showRequests = 0;
    // The getter returns a reference to this field, so a new term also shows through a reference
    // taken earlier.
    std::string buttonTerm = "Main/watch_ad_button";
};

// The cooldowns, the type and the reset answer are fixed; beyond the shared fields a test can
// change only the description.
class ClutchAdModelDouble final : public AdModelDouble<IClutchAdModel> {
public:
    Engine::Event<const std::string&>& OnDescriptionTermChanged() override { return descriptionTermChanged; }
    int LastPushCooldown() const override { return 0; }
    int SecondChanceCooldown() const override { return 0; }
    bool ResetAfterClosingGame() const override { return false; }
    const std::string& DescriptionTerm() const override { return descriptionTerm; }
    ClutchAdType CurrentType() const override { return ClutchAdType::SecondChance; }

    Engine::Event<const std::string&> descriptionTermChanged;
    std::string descriptionTerm;
};

// The multiplier is fixed at 2 and does not feed RewardText, which stays as the test sets it.
class DoubleRewardModelDouble final : public AdModelDouble<IDoubleRewardModel> {
public:
    Engine::Event<const std::string&>& OnRewardTextChanged() override { return rewardTextChanged; }
    Engine::Event<const std::string&>& OnDescriptionTermChanged() override { return descriptionTermChanged; }
    const std::string& RewardText() const override { return rewardText; }
    const std::string& DescriptionTerm() const override { return descriptionTerm; }
    int RewardMultiplier() const override { return 2; }
    bool ResetAfterClosingGame() const override { return false; }

    Engine::Event<const std::string&> rewardTextChanged, descriptionTermChanged;
    std::string rewardText, descriptionTerm;
};

}  // namespace Testing
