#pragma once

#include "common/camera/CameraViewContent.h"
#include "floor/central/CustomerCentralView.h"
#include "floor/order_views/OrderManagerView.h"
#include "floor/waiting_line/CustomerManagerView.h"
#include "floor/waiting_line/CustomerQueueView.h"
#include "service/counter/ApplianceCounterView.h"
#include "service/helpers/IPlayerHelperManagerView.h"
#include "service/kitchen/TrashView.h"
#include "service/kitchen/WorkshopView.h"
#include "service/waiter/ChainedActionsTagManagerView.h"
#include "service/waiter/WaiterView.h"

/// The world views of a map's floor and kitchen. Each getter is null only while the scene lacks it.
class IMapView {
public:
    virtual ~IMapView() = default;
    virtual ::WorkshopView* Workshop() const = 0;
    virtual ::ApplianceCounterView* ApplianceCounter() const = 0;
    virtual ::CustomerCentralView* CustomerCentral() const = 0;
    virtual ::CustomerManagerView* CustomerManager() const = 0;
    /// The part of the scene the restaurant camera shows.
    virtual ::CameraViewContent* CameraViewContent() const = 0;
    virtual ::OrderManagerView* OrderManager() const = 0;
    virtual ::CustomerQueueView* CustomerQueue() const = 0;
    virtual ::IPlayerHelperManagerView* PlayerHelperManager() const = 0;
    virtual ::ChainedActionsTagManagerView* ChainedActionsManager() const = 0;
    virtual ::WaiterView* Waiter() const = 0;
    virtual ::TrashView* Trash() const = 0;
};
