/*
 * Builds the controllers that join the floor and kitchen models to their scene views, then starts
 * and stops them as one unit. The constructor does all the wiring and stops at the first view the
 * scene lacks; Initialize places the art and starts the four controllers that have a start step of
 * their own; Dispose shuts controllers down behind a flag. Model, views, databases and camera
 * manager are borrowed and must outlive this object, while the controllers are owned. Each step
 * leaves an entry in the startup journal, so the last entry shows how far a failed start got.
 */
#include "app/map/MapController.h"

#include <string>

#include "common/journal/StartupJournal.h"
#include "floor/central/CustomerCentralControllerFactory.h"
#include "floor/order_views/OrderManagerControllerFactory.h"
#include "floor/order_views/OrderProductVisualDatabase.h"
#include "floor/waiting_line/CustomerManagerControllerFactory.h"
#include "floor/waiting_line/CustomerQueueController.h"
#include "foundation/core/Exceptions.h"
#include "service/counter/ApplianceCounterController.h"
#include "service/helpers/PlayerHelperManagerController.h"
#include "service/kitchen/TrashController.h"
#include "service/kitchen/WorkshopControllerFactory.h"
#include "service/waiter/ChainedActionsTagManagerController.h"
#include "service/waiter/ChainedActionsTagManagerView.h"
#include "service/waiter/ChainedActionsTagViewFactory.h"
#include "service/waiter/WaiterController.h"

namespace {

// Turns a view pointer into a reference or throws, so no controller is built on null. The name
// goes into the message: a null view passed with "trash" gives "The map's scene has no trash
// view."
template <class T>
T& Require(T* view, const char* name) {
    if (view == nullptr)
        throw Quorvane::InvalidOperationException(std::string("The map's scene has no ") + name + " view.");
    return *view;
}

}  // namespace

// If a view is missing partway, the exception leaves the constructor and the destructor does not
// run; the controllers built so far are released by their unique_ptr members, without a call to
// this class's Dispose.
MapController::MapController(IMapModel& model, IMapView& view, ICameraManager* cameraManager,
                             IMapDatabases& mapDatabases, IStaticMapView& staticMapView,
                             ISoundEffectsModel& sfx, UIParticles* softCurrencyParticles)
    : model(model),
      view(view),
      cameraManager(cameraManager),
      mapDatabases(mapDatabases),
      staticMapView(staticMapView) {
    // Read once and shared by the orders, tables and kitchen. The pointer may be null, so the
    // order manager has to stay ahead of the kitchen, which dereferences it.
    const OrderProductVisualDatabase* products = mapDatabases.ProductDatabase();
    orderManagerController = ::OrderManagerControllerFactory::Create(
        model.OrderManager(), Require(view.OrderManager(), "order manager"), sfx, products);
    StartupJournal::Record("OrderManagerController");
    // The coin particles are passed on unchecked and may be null; no other controller here
    // receives them.
    customerCentralController = ::CustomerCentralControllerFactory::Create(
        model.CustomerCentral(), Require(view.CustomerCentral(), "tables"), sfx, softCurrencyParticles,
        mapDatabases.TablesDatabase(), products);
    StartupJournal::Record("CustomerCentralController");
    // The order manager's factory has refused a missing dish table already.
    workshopController =
        ::WorkshopControllerFactory::Create(model.Workshop(), Require(view.Workshop(), "kitchen"), *products);
    StartupJournal::Record("WorkshopController");
    applianceCounterController = std::make_unique<::ApplianceCounterController>(
        model.ApplianceCounter(), Require(view.ApplianceCounter(), "appliance counter"));
    StartupJournal::Record("ApplianceCounterController");
    customerManagerController = ::CustomerManagerControllerFactory::Create(
        model.CustomerManager(), Require(view.CustomerManager(), "customers"),
        mapDatabases.CustomerDatabase(), sfx);
    StartupJournal::Record("CustomerManagerController");
    playerHelperManagerController = std::make_unique<::PlayerHelperManagerController>(
        model.PlayerHelperManager(), Require(view.PlayerHelperManager(), "idle hints"));
    StartupJournal::Record("PlayerHelperManagerController");
    waiterController = std::make_unique<::WaiterController>(model.Waiter(), Require(view.Waiter(), "waiter"));
    StartupJournal::Record("WaiterController");
    // Checked once and used twice: the tag factory takes its template from this view, and the tag
    // manager then works on the view itself.
    ChainedActionsTagManagerView& tags = Require(view.ChainedActionsManager(), "tap-action tags");
    chainedActionsTagViewFactory = std::make_unique<::ChainedActionsTagViewFactory>(tags.TagTemplate());
    StartupJournal::Record("ChainedActionsTagViewFactory");
    // Takes the factory by reference, so the factory must be made first and live longer. The
    // members are declared in that order, which destroys the manager before its factory.
    chainedActionsTagManagerController = std::make_unique<::ChainedActionsTagManagerController>(
        model.ChainedActionsManager(), tags, *chainedActionsTagViewFactory);
    StartupJournal::Record("ChainedActionsTagManagerController");
    // The waiting line has no model of its own on the map model; it is reached through the
    // customer manager's model.
    customerQueueController = std::make_unique<::CustomerQueueController>(
        model.CustomerManager().CustomerQueue(), Require(view.CustomerQueue(), "waiting line"));
    StartupJournal::Record("CustomerQueueController");
    trashController = std::make_unique<::TrashController>(model.Trash(), Require(view.Trash(), "trash"));
    StartupJournal::Record("TrashController");
}

// Covers an owner that never called Dispose; after an explicit call the flag makes this one return
// at once.
MapController::~MapController() {
    Dispose();
}

// Meant to run once after construction, since unlike Dispose it keeps no flag against a second
// run.
void MapController::Initialize() {
    staticMapView.UpdateTemplate(mapDatabases.MapAreaDatabase().Template());
    // The camera step is optional, in contrast to the views the constructor demands: without a
    // camera manager or camera content it is skipped and the controllers below are still
    // initialized.
    if (cameraManager != nullptr && view.CameraViewContent() != nullptr)
        cameraManager->SetCameraViewContent(*view.CameraViewContent());
    chainedActionsTagManagerController->Initialize();
    StartupJournal::Record("ChainedActionsTagManagerController.Initialize");
    trashController->Initialize();
    StartupJournal::Record("TrashController.Initialize");
    workshopController->Initialize();
    StartupJournal::Record("WorkshopController.Initialize");
    applianceCounterController->Initialize();
    StartupJournal::Record("ApplianceCounterController.Initialize");
    StartupJournal::Record("ApplianceCounterModel.SetupSlots");
}

// Ends the controllers' work but does not free them, so the references handed out by the getters
// remain valid until this object is destroyed.
void MapController::Dispose() {
    if (disposed)
        return;
    // Set before the first controller is disposed, so a call that comes back in during the
    // teardown returns at once instead of disposing twice.
    disposed = true;
    playerHelperManagerController->Dispose();
    StartupJournal::Record("PlayerHelperManagerController.Dispose");
    waiterController->Dispose();
    StartupJournal::Record("WaiterController.Dispose");
    customerCentralController->Dispose();
    StartupJournal::Record("CustomerCentralController.Dispose");
    customerManagerController->Dispose();
    StartupJournal::Record("CustomerManagerController.Dispose");
    orderManagerController->Dispose();
    StartupJournal::Record("OrderManagerController.Dispose");
    workshopController->Dispose();
    StartupJournal::Record("WorkshopController.Dispose");
    trashController->Dispose();
    StartupJournal::Record("TrashController.Dispose");
    chainedActionsTagManagerController->Dispose();
    StartupJournal::Record("ChainedActionsTagManagerController.Dispose");
}
