#pragma once

#include "app/camera/CameraViewContent.h"
#include "app/standins/FloorStandIns.h"

/// The world views of a map's floor and kitchen. Each getter is null only while the scene lacks it.
class IMapView {
public:
    virtual ~IMapView() = default;
    virtual StandIns::WorkshopView* Workshop() const = 0;
    virtual StandIns::ApplianceCounterView* ApplianceCounter() const = 0;
    virtual StandIns::CustomerCentralView* CustomerCentral() const = 0;
    virtual StandIns::CustomerManagerView* CustomerManager() const = 0;
    /// The part of the scene the restaurant camera shows.
    virtual ::CameraViewContent* CameraViewContent() const = 0;
    virtual StandIns::OrderManagerView* OrderManager() const = 0;
    virtual StandIns::CustomerQueueView* CustomerQueue() const = 0;
    virtual StandIns::IPlayerHelperManagerView* PlayerHelperManager() const = 0;
    virtual StandIns::ChainedActionsTagManagerView* ChainedActionsManager() const = 0;
    virtual StandIns::WaiterView* Waiter() const = 0;
    virtual StandIns::TrashView* Trash() const = 0;
};
