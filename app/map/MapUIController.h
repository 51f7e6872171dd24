#pragma once

#include <memory>

#include "app/map/IMapView.h"
#include "app/map/MapDatabases.h"
#include "common/camera/ICameraManager.h"
#include "common/stage/IStageManagerModel.h"
#include "economy/upgrades/IUpgradeManagerUIController.h"
#include "economy/upgrades/IUpgradeRewardAdModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "engine/core/Object.h"
#include "floor/central/ICustomerCentralUIController.h"
#include "floor/order_views/IOrderManagerUIController.h"
#include "floor/waiting_line/ICustomerManagerUIController.h"
#include "monetization/ads/network/IAdManager.h"
#include "persistence/remote_config/interfaces/restaurant/IFastServiceSettings.h"
#include "service/combo/IComboParticlesFactory.h"
#include "service/combo/IComboScoreUIController.h"
#include "service/combo/IComboScreenUIController.h"
#include "service/hud/IStageProgressUIController.h"
#include "service/map/IMapModel.h"
#include "service/screens/IMapUIView.h"
#include "ui/bottom_bar/IBottomBarUIController.h"
#include "world/saga_map/ISagaMapModel.h"
#include "world/saga_map/ISagaMapUIView.h"

class UIParticles;

/// Connects the map's screen view with its models: the table and group elements, the stage progress,
/// the upgrade menu, the order elements, the bottom bar shown on the saga map and the combo screens.
/// While the saga map is open the screen view's canvas is off.
class MapUIController {
public:
    /// What the map's screen reaches outside the map. Any of them may be null while the session lacks
    /// it; the parts that need a missing one are left out.
    struct Services {
        ::ICameraManager* cameraManager = nullptr;
        ISagaMapModel* sagaMapModel = nullptr;
        ISagaMapUIView* sagaMapUIView = nullptr;
        IStageManagerModel* stageManager = nullptr;
        UIParticles* softCurrencyParticles = nullptr;
        /// The free-upgrade ad of the upgrade menu's purchase popup; without one no ad is offered.
        IUpgradeRewardAdModel* upgradeRewardAd = nullptr;
    };

    /// Builds the screen controllers in their order and starts following the camera's near clip and the
    /// saga map. Every screen
    /// element the controllers need must be in the view (InvalidOperationException otherwise).
    MapUIController(IMapDatabases& mapDatabases, IMapModel& model, IMapView& view, IMapUIView& uiView,
                    IWalletsProvider& walletsProvider, IFastServiceSettings& fastServiceSettings,
                    const Services& services);
    ~MapUIController();
    MapUIController(const MapUIController&) = delete;
    MapUIController& operator=(const MapUIController&) = delete;

    /// Does nothing: the controllers are ready once built.
    void Initialize() {}
    /// Stops following the camera and the saga map, then disposes the bottom bar, upgrade menu, stage
    /// progress, table and group controllers, in that order; once only.
    void Dispose();

    /// Puts the map's bottom bar, and the upgrade menu not yet made, on the saga map's screen when that
    /// screen arrived after the map was built; a map built with the screen, or disposed, keeps what it has.
    void AttachSagaMapUI(ISagaMapUIView& sagaMapUI);
    /// The controller of the bottom bar shown on the saga map; null without the saga map's view.
    IBottomBarUIController* BottomBar() const { return bottomBarUIController.get(); }
    IMapUIView& MapUIView() const { return uiView; }
    IMapModel& Model() const { return model; }

private:
    void HandleNearClipChange(float nearClip);
    void HandleOpenSagaMap();
    void HandleCloseSagaMap();
    /// The bar's controller over the saga map's bar view, with a button per element of the map's bar.
    void CreateBottomBar();

    IMapModel& model;
    IMapView& view;
    IMapUIView& uiView;
    IWalletsProvider& walletsProvider;
    Services services;
    std::unique_ptr<ICustomerCentralUIController> customerCentralUIController;
    std::unique_ptr<ICustomerManagerUIController> customerManagerUIController;
    std::unique_ptr<IStageProgressUIController> stageProgressUIController;
    std::unique_ptr<IAdManager> noAdManager;
    std::unique_ptr<IUpgradeRewardAdModel> noUpgradeRewardAd;
    std::unique_ptr<IUpgradeManagerUIController> upgradeManagerUIController;
    std::unique_ptr<IOrderManagerUIController> orderManagerUIController;
    std::unique_ptr<IBottomBarUIController> bottomBarUIController;
    /// Where the upgrade menu is made on its first opening: the saga map's screen once there is one.
    std::shared_ptr<Engine::Weak<Engine::Transform>> menuParent;
    std::unique_ptr<IComboScreenUIController> comboScreenUIController;
    std::unique_ptr<IComboParticlesFactory> comboParticlesFactory;
    std::unique_ptr<IComboScoreUIController> comboScoreUIController;
    bool disposed = false;
};
