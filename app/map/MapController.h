#pragma once

#include <memory>

#include "app/map/IMapView.h"
#include "app/map/IStaticMapView.h"
#include "app/map/MapDatabases.h"
#include "common/audio/ISoundEffectsModel.h"
#include "common/camera/ICameraManager.h"
#include "floor/central/ICustomerCentralController.h"
#include "floor/order_views/IOrderManagerController.h"
#include "floor/waiting_line/ICustomerManagerController.h"
#include "floor/waiting_line/ICustomerQueueController.h"
#include "foundation/core/IDisposable.h"
#include "service/counter/IApplianceCounterController.h"
#include "service/helpers/IPlayerHelperManagerController.h"
#include "service/kitchen/ITrashController.h"
#include "service/kitchen/IWorkshopController.h"
#include "service/map/IMapModel.h"
#include "service/waiter/IChainedActionsTagManagerController.h"
#include "service/waiter/IChainedActionsTagViewFactory.h"

class UIParticles;

/// Connects the map's world views with its models: it builds the controllers of the floor and kitchen
/// views and, on Initialize, places the restaurant's art and sets up the views that need it.
class MapController {
public:
    /// Builds the orders, tables, kitchen, counter, customers, hints, waiter, tags, waiting line and
    /// trash controllers, in that order. The camera manager and the coin particles may be null; every
    /// view the controllers need must be in the scene (InvalidOperationException otherwise).
    MapController(IMapModel& model, IMapView& view, ::ICameraManager* cameraManager,
                  IMapDatabases& mapDatabases, IStaticMapView& staticMapView, ISoundEffectsModel& sfx,
                  UIParticles* softCurrencyParticles);
    ~MapController();
    MapController(const MapController&) = delete;
    MapController& operator=(const MapController&) = delete;

    /// Places the restaurant's art, fits the camera to the scene's content, then initializes the tags,
    /// trash, kitchen and counter controllers.
    void Initialize();
    /// Disposes the hints, waiter, tables, customers, orders, kitchen, trash and tags controllers, in
    /// that order; once only.
    void Dispose();

    ICustomerCentralController& CustomerCentralController() const { return *customerCentralController; }
    /// Shows each live order; the order's view is found through it.
    IOrderManagerController& OrderManagerController() const { return *orderManagerController; }

private:
    IMapModel& model;
    IMapView& view;
    ::ICameraManager* cameraManager;
    IMapDatabases& mapDatabases;
    IStaticMapView& staticMapView;
    std::unique_ptr<IOrderManagerController> orderManagerController;
    std::unique_ptr<ICustomerCentralController> customerCentralController;
    std::unique_ptr<IWorkshopController> workshopController;
    std::unique_ptr<IApplianceCounterController> applianceCounterController;
    std::unique_ptr<ICustomerManagerController> customerManagerController;
    std::unique_ptr<IPlayerHelperManagerController> playerHelperManagerController;
    std::unique_ptr<IDisposable> waiterController;
    std::unique_ptr<IChainedActionsTagViewFactory> chainedActionsTagViewFactory;
    std::unique_ptr<IChainedActionsTagManagerController> chainedActionsTagManagerController;
    std::unique_ptr<ICustomerQueueController> customerQueueController;
    std::unique_ptr<ITrashController> trashController;
    bool disposed = false;
};
