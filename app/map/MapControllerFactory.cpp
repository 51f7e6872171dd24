/*
 * Picks the few things the world controller needs out of the audio model and the session: the
 * sound effects, the camera manager and the coin particles, the last two handed over as they are,
 * null included.
 */
#include "app/map/MapControllerFactory.h"

std::unique_ptr<MapController> MapControllerFactory::Create(IMapDatabases& mapDatabases, IMapModel& model,
                                                            IMapView& view, IAudioModel& audioModel,
                                                            IStaticMapView& staticMapView,
                                                            const IMapSessionServices& sessionServices) {
    return std::make_unique<MapController>(model, view, sessionServices.CameraManager(), mapDatabases,
                                           staticMapView, audioModel.SFX(),
                                           sessionServices.SoftCurrencyParticles());
}
