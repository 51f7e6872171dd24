/*
 * Bundles the outside services a map's screen controller uses into one Services value and builds
 * the controller from it. The camera manager comes from the caller and the other five pointers
 * come from the session.
 */
#include "app/map/MapUIControllerFactory.h"

#include "economy/wallets/IWalletsProvider.h"

std::unique_ptr<MapUIController> MapUIControllerFactory::Create(IMapDatabases& mapDatabases, IMapModel& model,
                                                                IMapView& view, IMapUIView& uiView,
                                                                IWalletsProvider& walletsProvider,
                                                                ::ICameraManager& cameraManager,
                                                                IFastServiceSettings& fastServiceSettings,
                                                                const IMapSessionServices& sessionServices) {
    MapUIController::Services services;
    // Taken from a reference, so this pointer is set in each controller made here. The session's
    // pointers below are passed on unchecked, null included, and Services owns none of them.
    services.cameraManager = &cameraManager;
    services.sagaMapModel = sessionServices.SagaMapModel();
    services.sagaMapUIView = sessionServices.SagaMapUIView();
    services.stageManager = sessionServices.StageManager();
    services.softCurrencyParticles = sessionServices.SoftCurrencyParticles();
    services.upgradeRewardAd = sessionServices.UpgradeRewardAd();
    return std::make_unique<MapUIController>(mapDatabases, model, view, uiView, walletsProvider,
                                             fastServiceSettings, services);
}
