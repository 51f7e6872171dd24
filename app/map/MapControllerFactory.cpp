#include "app/map/MapControllerFactory.h"

#include "app/map/MapSessionServices.h"

std::unique_ptr<MapController> MapControllerFactory::Create(IMapDatabases& mapDatabases, IMapModel& model,
                                                            IMapView& view, IAudioModel& audioModel,
                                                            IStaticMapView& staticMapView) {
    return std::make_unique<MapController>(model, view, MapSessionServices::CameraManager(), mapDatabases,
                                           staticMapView, audioModel.SFX(),
                                           MapSessionServices::SoftCurrencyParticles());
}
