/*
 * Gives the map's models one access point to the views standing in the gameplay scene. The scene's
 * builder passes the views in through SetReferences, and the IMapView getters then return them one
 * by one. It has to run before the getters are used, since they return null until then. The class
 * derives from CoroutineRunnerBehaviour as well, so the same object that exposes the views also
 * serves as the runner for routines.
 */
#pragma once

#include "app/map/IMapView.h"
#include "engine/core/Object.h"
#include "floor/central/CustomerCentralView.h"
#include "floor/order_views/OrderManagerView.h"
#include "floor/waiting_line/CustomerManagerView.h"
#include "floor/waiting_line/CustomerQueueView.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "service/counter/ApplianceCounterView.h"
#include "service/helpers/IPlayerHelperManagerView.h"
#include "service/helpers/PlayerHelperManagerView.h"
#include "service/kitchen/TrashView.h"
#include "service/kitchen/WorkshopView.h"
#include "service/waiter/ChainedActionsTagManagerView.h"
#include "service/waiter/WaiterView.h"

/// The root of the gameplay scene's world: it references the floor and kitchen views and hosts the
/// routines of every model of the map, so they all end with the scene.
class MapView final : public CoroutineRunnerBehaviour, public IMapView {
public:
    /// The scene's views, set when the scene is built.
    struct References {
        ::WorkshopView* workshop = nullptr;
        ::ApplianceCounterView* applianceCounter = nullptr;
        ::CustomerCentralView* customerCentral = nullptr;
        ::CustomerManagerView* customerManager = nullptr;
        ::CameraViewContent* cameraViewContent = nullptr;
        ::OrderManagerView* orderManager = nullptr;
        ::CustomerQueueView* customerQueue = nullptr;
        ::PlayerHelperManagerView* playerHelperManager = nullptr;
        ::ChainedActionsTagManagerView* chainedActionsManager = nullptr;
        ::WaiterView* waiter = nullptr;
        ::TrashView* trash = nullptr;
    };

    /// Template data: the scene's views.
    void SetReferences(const References& references);

    ::WorkshopView* Workshop() const override { return workshop.Get(); }
    ::ApplianceCounterView* ApplianceCounter() const override { return applianceCounter.Get(); }
    ::CustomerCentralView* CustomerCentral() const override { return customerCentral.Get(); }
    ::CustomerManagerView* CustomerManager() const override { return customerManager.Get(); }
    ::CameraViewContent* CameraViewContent() const override { return cameraViewContent.Get(); }
    ::OrderManagerView* OrderManager() const override { return orderManager.Get(); }
    ::CustomerQueueView* CustomerQueue() const override { return customerQueue.Get(); }
    ::IPlayerHelperManagerView* PlayerHelperManager() const override { return playerHelperManager.Get(); }
    ::ChainedActionsTagManagerView* ChainedActionsManager() const override {
        return chainedActionsManager.Get();
    }
    ::WaiterView* Waiter() const override { return waiter.Get(); }
    ::TrashView* Trash() const override { return trash.Get(); }

private:
    // Held weakly because the scene owns the views: this object does not keep them alive, and a
    // getter has to be expected to return null once its view is gone.
    Engine::Weak<::WorkshopView> workshop;
    Engine::Weak<::ApplianceCounterView> applianceCounter;
    Engine::Weak<::CustomerCentralView> customerCentral;
    Engine::Weak<::CustomerManagerView> customerManager;
    // The leading :: is required, because the getter CameraViewContent() hides the type of the
    // same name inside this class.
    Engine::Weak<::CameraViewContent> cameraViewContent;
    Engine::Weak<::OrderManagerView> orderManager;
    Engine::Weak<::CustomerQueueView> customerQueue;
    // Stored as the concrete view but returned as IPlayerHelperManagerView. That conversion
    // happens in the inline getter, so the full definition of PlayerHelperManagerView must stay
    // included here; a forward declaration would not compile.
    Engine::Weak<::PlayerHelperManagerView> playerHelperManager;
    Engine::Weak<::ChainedActionsTagManagerView> chainedActionsManager;
    Engine::Weak<::WaiterView> waiter;
    Engine::Weak<::TrashView> trash;
};
