/*
 * Assembles the controllers of the saga map's screen and passes the screen's lifecycle on to them.
 * The constructor builds those whose view or part is present, and the optional ones are tested for
 * null before each use. An upgrade indicator has to be created before Initialize to be initialized
 * with the rest. UpdateActiveMap then points the stage and restaurant interfaces at the map being
 * played, and Dispose ends the work once.
 */
#include "world/saga_map/SagaMapUIController.h"

#include "monetization/IShopModel.h"
#include "monetization/shop/bundles/BadgeBundleOfferController.h"
#include "monetization/shop/bundles/IBundleModel.h"
#include "monetization/shop/bundles/PopupBundleOfferController.h"
#include "monetization/shop/screen/ShopBottomBarController.h"
#include "monetization/shop/screen/ShopControllerFactory.h"
#include "service/map/IMapModel.h"
#include "service/screens/IMapUIView.h"
#include "ui/bottom_bar/IBottomBarUIController.h"
#include "ui/shell/TopBarUIController.h"
#include "world/restaurants/IRestaurantManagerUIController.h"
#include "world/restaurants/UnlockableRestaurantUIController.h"
#include "world/restaurants/UnlockableRestaurantUIView.h"
#include "world/saga_map/ISagaMapModel.h"
#include "world/saga_map/ISagaMapUIView.h"
#include "world/saga_map/SagaBottomBarUIController.h"
#include "world/saga_map/SagaBottomBarUIView.h"
#include "world/saga_map/UpgradeIndicatorUIController.h"

// The restaurant manager and stage manager interfaces are required parts, as later calls use them
// without a null check. The shop, badge and shop button depend on what the view has wired, so its
// references must be set before this runs.
SagaMapUIController::SagaMapUIController(ISagaMapModel& model, ISagaMapUIView& uiView, Parts parts)
    : model(model),
      uiView(uiView),
      restaurantManager(std::move(parts.restaurantManager)),
      stageManagerUI(std::move(parts.stageManagerUI)),
      energyController(std::move(parts.energyController)),
      sagaBottomBar(std::make_unique<SagaBottomBarUIController>(uiView.SagaBottomBar())) {
    // The controller takes its view by reference, so a missing view means no controller.
    if (parts.unlockableRestaurantView != nullptr) {
        unlockableRestaurantUI = std::make_unique<UnlockableRestaurantUIController>(
            model.RestaurantManager(), *parts.unlockableRestaurantView);
    }
    if (parts.topBar != nullptr)
        topBar = std::make_unique<TopBarUIController>(*parts.topBar);
    IShopModel& shopModel = model.Shop();
    IBundleModel& bundle = model.Bundle();
    if (ShopView* shopView = uiView.ShopScreen())
        shop = ShopControllerFactory::Create(shopModel, *shopView, shopModel.HardCurrencyCategory(),
                                             shopModel.DailyDeals(), bundle, parts.waitingFeedback);
    if (parts.popupBundle != nullptr)
        popupBundle = std::make_unique<PopupBundleOfferController>(shopModel, bundle, *parts.popupBundle,
                                                                   parts.waitingFeedback);
    if (BadgeBundleOfferView* badgeView = uiView.BadgeBundleOffer())
        badge = std::make_unique<BadgeBundleOfferController>(shopModel, bundle.BundleOffer(), *badgeView);
    if (ShopBottomBarView* button = uiView.ShopBottomBar())
        shopBottomBar = std::make_unique<ShopBottomBarController>(shopModel, *button);
}

void SagaMapUIController::CreateUpgradeIndicator(IUpgradeIndicatorUIModel& indicatorModel) {
    upgradeIndicator =
        std::make_unique<UpgradeIndicatorUIController>(indicatorModel, uiView.UpgradeIndicator());
}

// The header only forward declares several owned controllers; their complete types, needed to
// destroy them, are known here.
SagaMapUIController::~SagaMapUIController() {
    Dispose();
}

ISagaBottomBarUIController& SagaMapUIController::SagaBottomBar() const {
    // Never null, since the constructor builds this controller even when the view has no bottom
    // bar.
    return *sagaBottomBar;
}

void SagaMapUIController::Initialize() {
    restaurantManager->Initialize();
    if (energyController)
        energyController->Initialize();
    if (unlockableRestaurantUI)
        unlockableRestaurantUI->Initialize();
    if (upgradeIndicator)
        upgradeIndicator->Initialize();
    if (badge)
        badge->Initialize();
    // Guards against a second Initialize adding the handler twice.
    if (!subscribed) {
        subscribed = true;
        model.OnIAPShopVisibilityChanged().Add(this, &SagaMapUIController::HandleIAPShopVisibilityChanged);
    }
}

// Shows the saga map's bottom bar while the shop is unlocked and hides it otherwise; the model
// sends the value each time the map opens.
void SagaMapUIController::HandleIAPShopVisibilityChanged(bool enabled) {
    if (SagaBottomBarUIView* bar = uiView.SagaBottomBar())
        bar->SetActive(enabled);
}

// Call it on each change of map.
void SagaMapUIController::UpdateActiveMap(IMapModel& mapModel, IMapUIView& mapUI,
                                          IBottomBarUIController* mapBottomBar) {
    // Borrowed, not owned: BottomBar() hands this pointer out until the next call replaces it, so
    // the bar must live that long. Null means the map has no bottom bar.
    bottomBar = mapBottomBar;
    if (bottomBar != nullptr)
        bottomBar->CreateUI();
    stageManagerUI->UpdateActiveMap(mapUI, mapModel.UpgradeManager());
    restaurantManager->UpdateActiveMap(mapModel);
}

void SagaMapUIController::CompleteUnlock() {
    restaurantManager->CompleteUnlock();
}

// The flag lets the destructor run this again after an explicit call without disposing the parts
// twice.
void SagaMapUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    if (unlockableRestaurantUI)
        unlockableRestaurantUI->Dispose();
    stageManagerUI->Dispose();
    restaurantManager->Dispose();
    if (upgradeIndicator)
        upgradeIndicator->Dispose();
    if (energyController)
        energyController->Dispose();
    if (shop)
        shop->Dispose();
    if (popupBundle)
        popupBundle->Dispose();
    if (badge)
        badge->Dispose();
    if (shopBottomBar)
        shopBottomBar->Dispose();
    // Dispose may come without Initialize, in which case there is no handler to remove.
    if (subscribed)
        model.OnIAPShopVisibilityChanged().Remove(this, &SagaMapUIController::HandleIAPShopVisibilityChanged);
    subscribed = false;
}
