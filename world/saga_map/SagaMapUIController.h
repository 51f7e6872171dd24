#pragma once

#include <memory>

#include "economy/energy/EnergyUIController.h"
#include "foundation/lazy/ILazy.h"
#include "service/screens/StageManagerUIController.h"
#include "world/saga_map/ISagaMapUIController.h"

class BadgeBundleOfferController;
class IIAPWaitingFeedbackUIView;
class ISagaMapModel;
class PopupBundleOfferController;
class PopupBundleOfferView;
class ShopBottomBarController;
class ShopController;
class ISagaMapUIView;
class SagaBottomBarUIController;
class TopBarUIView;
class UnlockableRestaurantUIController;
class UnlockableRestaurantUIView;

/// Builds and owns the controllers of the saga map's screen.
class SagaMapUIController final : public ISagaMapUIController {
public:
    /// The controllers whose making the session decides.
    struct Parts {
        std::unique_ptr<IRestaurantManagerUIController> restaurantManager;
        std::unique_ptr<StageManagerUIController> stageManagerUI;
        /// The persistent unlock popup; none leaves the popup out.
        UnlockableRestaurantUIView* unlockableRestaurantView = nullptr;
        /// The top bar the sequence slides out; none leaves it out.
        TopBarUIView* topBar = nullptr;
        /// The energy counter and its popup; none when the session has no energy HUD to give.
        std::unique_ptr<::EnergyUIController> energyController;
        /// The purchase overlay the shop and the bundle popup share.
        Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>* waitingFeedback = nullptr;
        /// The bundle offer's popup of the persistent interface; none: no popup.
        PopupBundleOfferView* popupBundle = nullptr;
    };

    SagaMapUIController(ISagaMapModel& model, ISagaMapUIView& uiView, Parts parts);
    ~SagaMapUIController() override;
    SagaMapUIController(const SagaMapUIController&) = delete;
    SagaMapUIController& operator=(const SagaMapUIController&) = delete;

    IRestaurantManagerUIController& RestaurantManager() const override { return *restaurantManager; }
    ::EnergyUIController* EnergyController() const override { return energyController.get(); }
    IBottomBarUIController* BottomBar() const override { return bottomBar; }
    /// The shop screen's controller; null without a shop screen.
    ShopController* Shop() const { return shop.get(); }
    ISagaBottomBarUIController& SagaBottomBar() const override;
    StageManagerUIController& StageManagerUI() const override { return *stageManagerUI; }
    TopBarUIController* TopBar() const override { return topBar.get(); }
    UpgradeIndicatorUIController* UpgradeIndicator() const override { return upgradeIndicator.get(); }
    void CreateUpgradeIndicator(IUpgradeIndicatorUIModel& indicatorModel) override;
    UnlockableRestaurantUIController* UnlockableRestaurantUI() const { return unlockableRestaurantUI.get(); }
    void Initialize() override;
    void CompleteUnlock() override;
    void UpdateActiveMap(IMapModel& mapModel, IMapUIView& mapUI, IBottomBarUIController* bottomBar) override;
    void Dispose() override;

private:
    void HandleIAPShopVisibilityChanged(bool enabled);

    ISagaMapModel& model;
    ISagaMapUIView& uiView;
    std::unique_ptr<IRestaurantManagerUIController> restaurantManager;
    std::unique_ptr<StageManagerUIController> stageManagerUI;
    std::unique_ptr<UnlockableRestaurantUIController> unlockableRestaurantUI;
    std::unique_ptr<::EnergyUIController> energyController;
    std::unique_ptr<SagaBottomBarUIController> sagaBottomBar;
    std::unique_ptr<TopBarUIController> topBar;
    std::unique_ptr<UpgradeIndicatorUIController> upgradeIndicator;
    std::unique_ptr<ShopController> shop;
    std::unique_ptr<PopupBundleOfferController> popupBundle;
    std::unique_ptr<BadgeBundleOfferController> badge;
    std::unique_ptr<ShopBottomBarController> shopBottomBar;
    IBottomBarUIController* bottomBar = nullptr;
    bool subscribed = false;
    bool disposed = false;
};
