#pragma once

#include <memory>

#include "app/map/IMapSessionServices.h"
#include "app/map/MapController.h"
#include "common/audio/IAudioModel.h"

/// Makes the map's world controller.
struct MapControllerFactory {
    /// A controller over the model and views, with the session's camera manager and coin particles.
    static std::unique_ptr<MapController> Create(IMapDatabases& mapDatabases, IMapModel& model,
                                                 IMapView& view, IAudioModel& audioModel,
                                                 IStaticMapView& staticMapView,
                                                 const IMapSessionServices& sessionServices);
};
