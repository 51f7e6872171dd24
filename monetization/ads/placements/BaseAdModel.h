#pragma once

#include <memory>
#include <string>

#include "common/ads/IAdModel.h"
#include "monetization/ads/network/IAdManager.h"
#include "monetization/ads/placements/AdSource.h"

class IAnalyticsManager;

/// What every rewarded-ad placement shares: the button's state and label, the show request under the
/// placement's ad source and the fixed order of a reward (granted, paid, reported, button updated,
/// announced).
class BaseAdModel : public virtual IAdModel {
public:
    /// The ad manager and the facade (null for a placement that reports nothing) must outlive the
    /// placement.
    explicit BaseAdModel(IAdManager& adManager, IAnalyticsManager* analyticsManager = nullptr,
                         std::string originalButtonTerm = ORIGINAL_BUTTON_TERM);
    ~BaseAdModel() override;
    BaseAdModel(const BaseAdModel&) = delete;
    BaseAdModel& operator=(const BaseAdModel&) = delete;

    Engine::Event<>& OnRewardGranted() override { return rewardGranted; }
    Engine::Event<bool>& OnVisibilityChanged() override { return visibilityChanged; }
    Engine::Event<bool>& OnButtonAvaliabilityChanged() override { return buttonAvailabilityChanged; }
    Engine::Event<const std::string&>& OnButtonLocalizationChanged() override { return localizationChanged; }
    Engine::Event<bool>& OnInteractabilityChanged() override { return interactabilityChanged; }

    bool IsVisible() const override { return isVisible; }
    bool IsAdAvailable() const override { return isAdAvailable; }
    void SetIsAdAvailable(bool value) override;
    bool IsButtonAvailable() const override { return isButtonAvailable; }
    void SetIsButtonAvailable(bool value) override;
    bool HasInternetConnection() const override { return hasInternetConnection; }
    void SetHasInternetConnection(bool value) override;
    bool WasRewardGranted() const override { return wasRewardGranted; }
    bool IsInteractable() const override { return isInteractable; }
    const std::string& ButtonLocalizationTerm() const override { return buttonLocalizationTerm; }

    void Initialize(bool isAdAvailable, bool hasInternetConnection) override;
    void Reset() override;
    void ShowAd() override;
    void Dispose() override;

protected:
    virtual void CheckData() {}
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    virtual void SendAnalytics() {}
    /// After the payment; the base makes the button unavailable.
    virtual void UpdateRewardedStatus() { SetIsButtonAvailable(false); }
    virtual void GiveReward() {}
    virtual AdSource GetAdSource() const { return AdSource::Tests; }

    void SetIsVisible(bool value);
    void SetIsInteractable(bool value);
    void SetButtonLocalizationTerm(const std::string& value);
    /// The placement's own label term (restored when availability or connectivity come back).
    void SetCurrentButtonTerm(const std::string& value) { currentButtonTerm = value; }
    /// The reward step, as the ad manager's callback runs it.
    void GrantReward();

    IAdManager& adManager;
    IAnalyticsManager* analyticsManager;

private:
    bool isVisible = false;
    bool isAdAvailable = false;
    bool hasInternetConnection = false;
    bool isInteractable = false;
    bool isButtonAvailable = false;
    bool wasRewardGranted = false;
    std::string buttonLocalizationTerm;
    std::string currentButtonTerm;
    // The ad manager may call back after the placement is gone (a session reload): the callback holds
    // this token weakly and does nothing then.
    std::shared_ptr<BaseAdModel*> alive;
    Engine::Event<> rewardGranted;
    Engine::Event<bool> visibilityChanged;
    Engine::Event<bool> buttonAvailabilityChanged;
    Engine::Event<const std::string&> localizationChanged;
    Engine::Event<bool> interactabilityChanged;
};
