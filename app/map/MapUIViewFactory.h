#pragma once

#include "app/map/IMapSessionServices.h"
#include "app/map/MapUIView.h"

/// Makes the map's screen view.
struct MapUIViewFactory {
    /// The resource "MapUIView", made in the active scene and drawn by the session's active camera.
    static MapUIView* Create(const IMapSessionServices& sessionServices);
};
