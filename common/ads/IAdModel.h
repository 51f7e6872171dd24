#pragma once

#include <string>

#include "engine/core/Event.h"

/// One rewarded-ad placement: whether its button shows and can be pressed, its label, and the ad it
/// shows for its reward.
class IAdModel {
public:
    /// The button's label while no ad is ready, while offline, and otherwise (the views start with it).
    static constexpr const char* NO_AD_BUTTON_TERM = "Main/ad_loading";
    static constexpr const char* NO_INTERNET_BUTTON_TERM = "Generic/generic_no_internet";
    static constexpr const char* ORIGINAL_BUTTON_TERM = "Main/watch_ad_button";
    virtual ~IAdModel() = default;
    /// Raised after the placement paid its reward.
    virtual Engine::Event<>& OnRewardGranted() = 0;
    /// Raised at every set of IsVisible.
    virtual Engine::Event<bool>& OnVisibilityChanged() = 0;
    /// Raised at every set of IsButtonAvailable.
    virtual Engine::Event<bool>& OnButtonAvaliabilityChanged() = 0;
    /// Raised at every set of the button's label term.
    virtual Engine::Event<const std::string&>& OnButtonLocalizationChanged() = 0;
    /// Raised at every set of IsInteractable.
    virtual Engine::Event<bool>& OnInteractabilityChanged() = 0;
    /// The placement is offered (its view shows).
    virtual bool IsVisible() const = 0;
    /// The last ad availability the placement was given.
    virtual bool IsAdAvailable() const = 0;
    /// Stores the availability; the label shows the own term, or "Main/ad_loading" without an ad.
    virtual void SetIsAdAvailable(bool value) = 0;
    /// The button may be pressed; false after a reward until the placement is armed again.
    virtual bool IsButtonAvailable() const = 0;
    virtual void SetIsButtonAvailable(bool value) = 0;
    /// The last connectivity the placement was given.
    virtual bool HasInternetConnection() const = 0;
    /// Stores the connectivity; the label shows the own term, or "Generic/generic_no_internet" without.
    virtual void SetHasInternetConnection(bool value) = 0;
    /// The reward of the current offer has been paid.
    virtual bool WasRewardGranted() const = 0;
    /// An ad is available and the device is connected.
    virtual bool IsInteractable() const = 0;
    /// The term the button's label shows now.
    virtual const std::string& ButtonLocalizationTerm() const = 0;
    /// Sets availability, then connectivity, then checks its saved state and starts listening.
    virtual void Initialize(bool isAdAvailable, bool hasInternetConnection) = 0;
    /// Arms the placement: reward not granted, button available.
    virtual void Reset() = 0;
    /// Asks the ad manager for the placement's rewarded ad; nothing once the reward is granted.
    virtual void ShowAd() = 0;
    /// Stops listening.
    virtual void Dispose() = 0;
};
