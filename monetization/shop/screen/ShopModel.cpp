/*
 * Turns requests to open, close or buy into events, and reports openings and closings to
 * analytics. ShopController answers the open and purchase events. Availability is worked out on
 * demand from the connection and the store; after Initialize, a change in it is announced as well.
 * Dispose ends the subscriptions that Initialize made.
 */
#include "monetization/shop/screen/ShopModel.h"

#include "common/analytics/IAnalyticsManager.h"
#include "common/connection/ConnectionVerifier.h"
#include "common/stage/IStageManagerModel.h"
#include "monetization/shop/deals/IDailyDealsModel.h"
#include "monetization/shop/gems/IShopHardCurrencyCategoryModel.h"
#include "monetization/store/products/IQuorvaneStoreListener.h"
#include "persistence/remote_config/interfaces/progress/IFeatureUnlockSettings.h"
#include "ui/shell/IPopupManagerModel.h"

ShopModel::ShopModel(ShopData& data, IQuorvaneStoreListener& storeListener,
                     std::unique_ptr<IShopHardCurrencyCategoryModel> hardCurrencyCategory,
                     std::unique_ptr<IDailyDealsModel> dailyDeals, IAnalyticsManager& analyticsManager,
                     IConnectionVerifier* connectionVerifier, IStageManagerModel& stageManager,
                     IFeatureUnlockSettings& featureUnlockSettings, IPopupManagerModel& popupManager)
    : data(data),
      storeListener(storeListener),
      hardCurrencyCategory(std::move(hardCurrencyCategory)),
      dailyDeals(std::move(dailyDeals)),
      analyticsManager(analyticsManager),
      connectionVerifier(connectionVerifier),
      stageManager(stageManager),
      featureUnlockSettings(featureUnlockSettings),
      popupManager(popupManager) {}

ShopModel::~ShopModel() {
    Dispose();
}

bool ShopModel::IsAvailable() const {
    return connectionVerifier != nullptr && connectionVerifier->HasConnection() &&
           storeListener.Initialized();
}

void ShopModel::Initialize(IRewardedAdManagerModel& rewardAdManager) {
    // Sampled before subscribing, so the first change is compared with the present state and not
    // with the default false.
    previousIsAvailable = IsAvailable();
    hardCurrencyCategory->Initialize();
    dailyDeals->Initialize(rewardAdManager);
    // A repeated call initialises the sections again but does not subscribe twice.
    if (listening)
        return;
    listening = true;
    if (connectionVerifier != nullptr)
        connectionVerifier->OnConnectionStatusChanged().Add(this, &ShopModel::HandleConnectionStatusChanged);
    if (!storeListener.Initialized())
        storeListener.OnInitializationFinished().Add(this, &ShopModel::EvaluateAvailability);
}

// Connection and store changes both end here. If the connection comes first, false equals false
// and nothing is raised; when the store then finishes, the answer turns true and one event
// follows.
void ShopModel::EvaluateAvailability() {
    const bool available = IsAvailable();
    if (available == previousIsAvailable)
        return;
    previousIsAvailable = available;
    availabilityChanged.Invoke();
}

void ShopModel::InitiatePurchase(const std::string& id) {
    // Raised first, so the waiting overlay is requested before the store is asked.
    purchaseStarted.Invoke();
    storeListener.InitiatePurchase(id);
}

void ShopModel::Open(std::optional<ShopCategoryId>) {
    analyticsManager.IAPShopOpen();
    open.Invoke();
}

void ShopModel::Close() {
    analyticsManager.IAPShopClose();
    close.Invoke();
    // Comes last, so listeners of the close event have run before popups are triggered.
    popupManager.TriggerPopups();
}

bool ShopModel::IsUnlocked() const {
    // Reaching the stage is enough: with ShopUnlock at 10, stage 10 unlocks the shop and stage 9
    // does not.
    return stageManager.HighestStage() >= featureUnlockSettings.ShopUnlock();
}

void ShopModel::OpenByInsufficientHCPopup() {
    analyticsManager.ConfirmNotEnoughHC();
    Open(ShopCategoryId::HardCurrency);
}

void ShopModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    hardCurrencyCategory->Dispose();
    dailyDeals->Dispose();
    if (connectionVerifier != nullptr)
        connectionVerifier->OnConnectionStatusChanged().Remove(this,
                                                               &ShopModel::HandleConnectionStatusChanged);
    storeListener.OnInitializationFinished().Remove(this, &ShopModel::EvaluateAvailability);
    listening = false;
}
