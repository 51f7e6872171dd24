#pragma once

#include <memory>

#include "app/map/IMapSessionServices.h"
#include "app/map/MapUIController.h"
#include "economy/wallets/IWalletsProvider.h"

/// Makes the map's screen controller.
struct MapUIControllerFactory {
    /// A controller over the model and views, with the session's saga map, stage manager and coin
    /// particles.
    static std::unique_ptr<MapUIController> Create(IMapDatabases& mapDatabases, IMapModel& model,
                                                   IMapView& view, IMapUIView& uiView,
                                                   IWalletsProvider& walletsProvider,
                                                   ::ICameraManager& cameraManager,
                                                   IFastServiceSettings& fastServiceSettings,
                                                   const IMapSessionServices& sessionServices);
};
