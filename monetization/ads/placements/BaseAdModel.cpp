/*
 * Runs a rewarded-ad button from availability to payout. Each setter stores its value before
 * raising its event, so listeners that read the model see the new state. ShowAd hands the ad
 * manager a callback that ends in GrantReward, and the granted flag then blocks further shows
 * until Reset.
 */
#include "monetization/ads/placements/BaseAdModel.h"

#include "monetization/ads/network/AdType.h"

BaseAdModel::BaseAdModel(IAdManager& adManager, IAnalyticsManager* analyticsManager,
                         std::string originalButtonTerm)
    : adManager(adManager),
      analyticsManager(analyticsManager),
      currentButtonTerm(std::move(originalButtonTerm)),
      alive(std::make_shared<BaseAdModel*>(this)) {}

BaseAdModel::~BaseAdModel() = default;

void BaseAdModel::SetIsAdAvailable(bool value) {
    isAdAvailable = value;
    // Both conditions are needed: an available ad without a connection leaves the button not
    // interactable.
    SetIsInteractable(value && hasInternetConnection);
    SetButtonLocalizationTerm(value ? currentButtonTerm : NO_AD_BUTTON_TERM);
}

void BaseAdModel::SetHasInternetConnection(bool value) {
    hasInternetConnection = value;
    SetIsInteractable(isAdAvailable && value);
    SetButtonLocalizationTerm(value ? currentButtonTerm : NO_INTERNET_BUTTON_TERM);
}

void BaseAdModel::SetIsButtonAvailable(bool value) {
    isButtonAvailable = value;
    buttonAvailabilityChanged.Invoke(value);
}

void BaseAdModel::SetIsVisible(bool value) {
    isVisible = value;
    visibilityChanged.Invoke(value);
}

void BaseAdModel::SetIsInteractable(bool value) {
    isInteractable = value;
    interactabilityChanged.Invoke(value);
}

void BaseAdModel::SetButtonLocalizationTerm(const std::string& value) {
    buttonLocalizationTerm = value;
    localizationChanged.Invoke(buttonLocalizationTerm);
}

void BaseAdModel::Initialize(bool isAdAvailable, bool hasInternetConnection) {
    SetIsAdAvailable(isAdAvailable);
    SetHasInternetConnection(hasInternetConnection);
    // CheckData goes first so that a placement can adjust its data before its listeners are added.
    CheckData();
    AddListeners();
}

void BaseAdModel::Reset() {
    wasRewardGranted = false;
    SetIsButtonAvailable(true);
}

void BaseAdModel::ShowAd() {
    if (wasRewardGranted)
        return;
    std::weak_ptr<BaseAdModel*> token = alive;
    adManager.ShowRewardedAd(AdType::Rewarded, AdSourceName(GetAdSource()), [token] {
        if (auto model = token.lock())
            (*model)->GrantReward();
    });
}

void BaseAdModel::GrantReward() {
    // Set before the payout, so a ShowAd called from within GiveReward returns at once.
    wasRewardGranted = true;
    GiveReward();
    SendAnalytics();
    UpdateRewardedStatus();
    rewardGranted.Invoke();
}

void BaseAdModel::Dispose() {
    // Has to run while the derived object still exists: from the base destructor this call would
    // reach only the empty base version.
    RemoveListeners();
}
