/*
 * Builds the controllers that join the map's models to its world and screen views, keeps them for
 * the map's lifetime and shuts them down together. The constructor takes models, views and session
 * services, hands each pair to a factory, and subscribes to the camera and the saga map as its
 * last step. Session services may be null, and the parts that depend on them are then left out or
 * replaced. The saga map's screen may also arrive later through AttachSagaMapUI, which shares one
 * weak menu parent with the lazily made upgrade menu. Dispose undoes the subscriptions before it
 * disposes the controllers.
 */
#include "app/map/MapUIController.h"

#include <string>

#include "common/journal/StartupJournal.h"
#include "economy/upgrades/UpgradeManagerUIController.h"
#include "economy/upgrades/UpgradeManagerUIViewFactory.h"
#include "economy/wallets/IWalletsProvider.h"
#include "floor/central/CustomerCentralUIControllerFactory.h"
#include "floor/groups/CustomerGroupUIViewFactory.h"
#include "floor/order_views/OrderManagerUIControllerFactory.h"
#include "floor/order_views/OrderProductVisualDatabase.h"
#include "floor/tables/TableUIViewFactory.h"
#include "floor/waiting_line/CustomerManagerUIControllerFactory.h"
#include "foundation/core/Exceptions.h"
#include "monetization/ads/network/UnavailableAdManager.h"
#include "monetization/ads/placements/UpgradeRewardAdModel.h"
#include "service/combo/ComboParticlesFactory.h"
#include "service/combo/ComboScoreUIController.h"
#include "service/combo/ComboScoreUIView.h"
#include "service/combo/ComboScreenUIController.h"
#include "service/hud/StageProgressUIControllerFactory.h"
#include "ui/bottom_bar/BottomBarUIControllerFactory.h"
#include "ui/bottom_bar/IBottomBarModel.h"

namespace {

// Turns a view pointer that may be null into a reference. A missing element stops the construction
// with its name in the message: a null combo score gives "The map's interface has no combo score
// element."
template <class T>
T& RequireElement(T* view, const char* name) {
    if (view == nullptr)
        throw Quorvane::InvalidOperationException(std::string("The map's interface has no ") + name +
                                                  " element.");
    return *view;
}

}  // namespace

MapUIController::MapUIController(IMapDatabases& mapDatabases, IMapModel& model, IMapView& view,
                                 IMapUIView& uiView, IWalletsProvider& walletsProvider,
                                 IFastServiceSettings& fastServiceSettings, const Services& services)
    : model(model), view(view), uiView(uiView), walletsProvider(walletsProvider), services(services) {
    const OrderProductVisualDatabase* products = mapDatabases.ProductDatabase();
    customerCentralUIController = CustomerCentralUIControllerFactory::Create(
        model.CustomerCentral(), RequireElement(view.CustomerCentral(), "tables"),
        RequireElement(uiView.CustomerCentral(), "tables"), products,
        std::make_unique<TableUIViewFactory>(fastServiceSettings));
    auto customerGroupUIViewFactory = std::make_unique<::CustomerGroupUIViewFactory>(fastServiceSettings);
    StartupJournal::Record("CustomerGroupUIViewFactory");
    customerManagerUIController = ::CustomerManagerUIControllerFactory::Create(
        model.CustomerManager(), RequireElement(view.CustomerManager(), "customers"),
        RequireElement(uiView.CustomerManager(), "customers"), std::move(customerGroupUIViewFactory));
    StartupJournal::Record("CustomerManagerUIController");
    // Without a stage manager the pointer stays empty, which is why Dispose tests it first.
    if (services.stageManager != nullptr) {
        stageProgressUIController = ::StageProgressUIControllerFactory::Create(
            *services.stageManager, RequireElement(uiView.StageProgress(), "stage progress"),
            services.softCurrencyParticles);
        StartupJournal::Record("StageProgressUIController");
    }

    // The menu opens from the bottom bar of the saga map, so it is made under the saga map's screen; a
    // screen that arrives later (AttachSagaMapUI) still takes it, and without one it has a canvas of its own.
    menuParent = std::make_shared<Engine::Weak<Engine::Transform>>(
        services.sagaMapUIView != nullptr ? services.sagaMapUIView->ScreenContentContainer() : nullptr);
    // The lambda shares ownership of the weak holder and reads it only when called, so it sees
    // whichever parent is set by then. The view has to be set here, before the upgrade controller
    // below asks uiView for it.
    uiView.SetUpgradeManagerUIView(
        ::UpgradeManagerUIViewFactory::CreateLazy([parent = menuParent] { return parent->Get(); }));
    IUpgradeRewardAdModel* upgradeRewardAd = services.upgradeRewardAd;
    if (upgradeRewardAd == nullptr) {
        noAdManager = std::make_unique<UnavailableAdManager>();
        noUpgradeRewardAd = std::make_unique<::UpgradeRewardAdModel>(*noAdManager);
        upgradeRewardAd = noUpgradeRewardAd.get();
    }
    upgradeManagerUIController = ::UpgradeManagerUIControllerFactory::Create(
        model.UpgradeManager(), uiView.UpgradeManagerUIView(), *upgradeRewardAd);
    StartupJournal::Record("UpgradeManagerUIController");

    orderManagerUIController = ::OrderManagerUIControllerFactory::Create(
        model.OrderManager(), RequireElement(view.OrderManager(), "order manager"),
        RequireElement(uiView.OrderManager(), "order"));
    StartupJournal::Record("OrderManagerUIController");
    if (services.sagaMapUIView != nullptr)
        CreateBottomBar();
    comboScreenUIController = std::make_unique<::ComboScreenUIController>(
        model.ComboManager(), RequireElement(uiView.ComboScreen(), "rush"));
    StartupJournal::Record("ComboScreenUIController");
    // The particle factory takes its two templates from this view, and the score controller takes
    // the factory, so the three are made in this order.
    ComboScoreUIView& comboScore = RequireElement(uiView.ComboUIView(), "combo score");
    comboParticlesFactory =
        std::make_unique<::ComboParticlesFactory>(comboScore.ParticleTemplate(), comboScore.BurstTemplate());
    StartupJournal::Record("ComboParticlesFactory");
    comboScoreUIController =
        std::make_unique<::ComboScoreUIController>(model.ComboManager(), comboScore, *comboParticlesFactory);
    StartupJournal::Record("ComboScoreUIController");

    // Subscribing comes after every RequireElement check: if one throws, the destructor does not
    // run, and a handler added earlier would stay registered on an object that no longer exists.
    if (services.cameraManager != nullptr)
        services.cameraManager->OnNearClipChange().Add(this, &MapUIController::HandleNearClipChange);
    if (services.sagaMapModel != nullptr) {
        services.sagaMapModel->OnOpenSagaMap().Add(this, &MapUIController::HandleOpenSagaMap);
        services.sagaMapModel->OnCloseSagaMap().Add(this, &MapUIController::HandleCloseSagaMap);
    }
}

MapUIController::~MapUIController() {
    Dispose();
}

// Needs the member services.sagaMapUIView to be set. It runs at most once, either from the
// constructor or from the first accepted AttachSagaMapUI.
void MapUIController::CreateBottomBar() {
    bottomBarUIController =
        BottomBarUIControllerFactory::Create(model.BottomBar(), services.sagaMapUIView->BottomBar());
    // The saga map's bar holds no authored buttons: each of the map's elements gets its button.
    for (IBottomBarElementModel* element : model.BottomBar().Elements())
        bottomBarUIController->CreateControllerAndView(*element);
}

// Only the first saga map screen counts. A call after Dispose, or when a screen is already known,
// changes nothing, so the bar is never built twice.
void MapUIController::AttachSagaMapUI(ISagaMapUIView& sagaMapUI) {
    if (disposed || services.sagaMapUIView != nullptr)
        return;
    // CreateBottomBar reads this member, so it is set first. The next line changes the content of
    // the shared holder rather than the pointer, since the menu's lambda owns the same holder.
    services.sagaMapUIView = &sagaMapUI;
    *menuParent = sagaMapUI.ScreenContentContainer();
    CreateBottomBar();
}

void MapUIController::HandleNearClipChange(float nearClip) {
    // The canvas is drawn at a distance from the camera, and anything nearer than the near clip
    // plane is cut off. One unit of margin keeps it visible: a near clip of 0.3 puts it at 1.3.
    if (auto* canvas = uiView.Canvas())
        canvas->SetPlaneDistance(nearClip + 1);
}

void MapUIController::HandleOpenSagaMap() {
    uiView.DisableCanvas();
}

void MapUIController::HandleCloseSagaMap() {
    uiView.EnableCanvas();
}

void MapUIController::Dispose() {
    if (disposed)
        return;
    // Set before the work below, so a repeated call, such as the destructor's after an explicit
    // Dispose, returns at once.
    disposed = true;
    // The camera manager and the saga map model are used again here, so both must still be alive
    // when the controller is disposed.
    if (services.cameraManager != nullptr)
        services.cameraManager->OnNearClipChange().Remove(this, &MapUIController::HandleNearClipChange);
    if (services.sagaMapModel != nullptr) {
        services.sagaMapModel->OnOpenSagaMap().Remove(this, &MapUIController::HandleOpenSagaMap);
        services.sagaMapModel->OnCloseSagaMap().Remove(this, &MapUIController::HandleCloseSagaMap);
    }
    // Empty if no saga map screen ever came.
    if (bottomBarUIController)
        bottomBarUIController->Dispose();
    // No null test is needed here: the constructor either makes this controller or throws, and
    // after a throw Dispose is not reached.
    upgradeManagerUIController->Dispose();
    StartupJournal::Record("UpgradeManagerUIController.Dispose");
    if (stageProgressUIController) {
        stageProgressUIController->Dispose();
        StartupJournal::Record("StageProgressUIController.Dispose");
    }
    customerCentralUIController->Dispose();
    customerManagerUIController->Dispose();
    StartupJournal::Record("CustomerManagerUIController.Dispose");
    // The timers stop following the orders with the map's screen.
    orderManagerUIController->Dispose();
    comboScoreUIController->Dispose();
    comboScreenUIController->Dispose();
}
