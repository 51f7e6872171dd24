#include "app/map/MapUIControllerFactory.h"

#include "app/map/MapSessionServices.h"
#include "economy/wallets/IWalletsProvider.h"

std::unique_ptr<MapUIController> MapUIControllerFactory::Create(IMapDatabases& mapDatabases, IMapModel& model,
                                                                IMapView& view, IMapUIView& uiView,
                                                                IWalletsProvider& walletsProvider,
                                                                ::ICameraManager& cameraManager,
                                                                IFastServiceSettings& fastServiceSettings) {
    MapUIController::Services services;
    services.cameraManager = &cameraManager;
    services.sagaMapModel = MapSessionServices::SagaMapModel();
    services.sagaMapUIView = MapSessionServices::SagaMapUIView();
    services.stageManager = MapSessionServices::StageManager();
    services.softCurrencyParticles = MapSessionServices::SoftCurrencyParticles();
    return std::make_unique<MapUIController>(mapDatabases, model, view, uiView, walletsProvider,
                                             fastServiceSettings, services);
}
