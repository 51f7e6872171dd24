#pragma once

// Stand-ins for the restaurant floor, the kitchen and the stage screens, together with the saga map's
// side that the map's screen controller reads. Each
// keeps only what the map's assembly, its model and its controllers call, records its making and the
// calls made on it in the start-up journal, and hosts a routine on the map's routine host where the
// real one starts one at construction.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/IMusicModel.h"
#include "app/audio/ISoundEffectsModel.h"
#include "app/standins/EconomyStandIns.h"
#include "app/standins/OnlineStandIns.h"
#include "app/standins/ShellStandIns.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "floor/CustomerCentralView.h"
#include "floor/CustomerCentralVisualDatabase.h"
#include "floor/CustomerManagerUIView.h"
#include "floor/CustomerManagerView.h"
#include "floor/CustomerQueueView.h"
#include "floor/CustomerSpawnerVisualDatabase.h"
#include "floor/IAgentMover.h"
#include "floor/IAgentMoverUpdater.h"
#include "floor/ICustomerCentralController.h"
#include "floor/ICustomerCentralModel.h"
#include "floor/ICustomerGroupModelFactory.h"
#include "floor/ICustomerGroupUIViewFactory.h"
#include "floor/ICustomerInteractionHandler.h"
#include "floor/ICustomerManagerController.h"
#include "floor/ICustomerManagerModel.h"
#include "floor/ICustomerManagerUIController.h"
#include "floor/ICustomerModelFactory.h"
#include "floor/ICustomerQueueController.h"
#include "floor/ICustomerQueueModel.h"
#include "floor/ICustomerSpawnerModel.h"
#include "floor/INavMesh.h"
#include "floor/INavMeshPath.h"
#include "floor/IOrderManagerController.h"
#include "floor/IOrderManagerModel.h"
#include "floor/IOrderManagerUIController.h"
#include "floor/IOrderModelFactory.h"
#include "floor/IOrderProductManagerModel.h"
#include "floor/IOrderQueueModel.h"
#include "floor/IOrderSlotFactory.h"
#include "floor/IOrderTicketModelFactory.h"
#include "floor/IOrderTicketPivot.h"
#include "floor/OrderManagerUIView.h"
#include "floor/OrderManagerView.h"
#include "floor/OrderProductVisualDatabase.h"
#include "foundation/core/IDisposable.h"
#include "foundation/data/ResourcesDatabase.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/lazy/ILazy.h"
#include "foundation/providers/IRandomProvider.h"
#include "foundation/providers/ITimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "online/IAnalytics.h"
#include "online/IAnalyticsManager.h"
#include "persistence/records/MapData.h"
#include "persistence/remote_config/interfaces/IComboSettings.h"
#include "persistence/remote_config/interfaces/IFastServiceSettings.h"
#include "persistence/remote_config/interfaces/IGameSpeedSettings.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "persistence/remote_config/records/StageManagerSettings.h"
#include "persistence/remote_config/records/WavesBalanceSettings.h"
#include "service/ChainedActionsTagManagerView.h"
#include "service/ChainedActionsTagView.h"
#include "service/IApplianceModelFactory.h"
#include "service/IChainedActionsTagManagerController.h"
#include "service/IChainedActionsTagManagerModel.h"
#include "service/IChainedActionsTagModelFactory.h"
#include "service/IChainedActionsTagViewFactory.h"
#include "service/IComboListener.h"
#include "service/IComboManagerModel.h"
#include "service/IComboNotifier.h"
#include "service/IStageManagerModel.h"
#include "service/IStageProgressUIController.h"
#include "service/ITrashController.h"
#include "service/ITrashModel.h"
#include "service/IWaiterInteractionHandler.h"
#include "service/IWaiterModel.h"
#include "service/IWorkerManagerModel.h"
#include "service/StageProgressUIView.h"
#include "service/TrashView.h"
#include "service/WaiterView.h"
#include "ui/bottom_bar/BaseBottomBarElementModel.h"
#include "ui/bottom_bar/IBottomBarUIView.h"

namespace Engine {
class Transform;
}
class UIParticles;

namespace StandIns {

// ---------------------------------------------------------------------------------------------------
// Visual databases

// ---------------------------------------------------------------------------------------------------
// Models of the floor and the kitchen

class ChainedActionsTagModelFactory final : public IChainedActionsTagModelFactory {
public:
    ChainedActionsTagModelFactory();
};

class ChainedActionsTagManagerModel final : public IChainedActionsTagManagerModel {
public:
    ChainedActionsTagManagerModel(IWaiterInteractionHandler& interactionHandler,
                                  std::unique_ptr<IChainedActionsTagModelFactory> tagFactory);
    void Initialize() override;
    void Dispose() override;

private:
    std::unique_ptr<IChainedActionsTagModelFactory> tagFactory;
};

// ---------------------------------------------------------------------------------------------------
// The saga map's side of the map's screen

// ---------------------------------------------------------------------------------------------------
// World views of the gameplay scene

// ---------------------------------------------------------------------------------------------------
// Screen views of the map's interface

// ---------------------------------------------------------------------------------------------------
// Controllers of the world views

/// Places the waiter where his view stands and moves the view with him.
class WaiterController final : public IDisposable {
public:
    WaiterController(IWaiterModel& model, WaiterView& view);
    ~WaiterController() override;
    WaiterController(const WaiterController&) = delete;
    WaiterController& operator=(const WaiterController&) = delete;
    void Dispose() override;

private:
    void HandlePositionChange(Engine::Vector3 position);

    IWaiterModel& model;
    Engine::Weak<WaiterView> view;
    bool listening = false;
};

class ChainedActionsTagViewFactory final : public IChainedActionsTagViewFactory {
public:
    explicit ChainedActionsTagViewFactory(ChainedActionsTagView* tagTemplate);
};

class ChainedActionsTagManagerController final : public IChainedActionsTagManagerController {
public:
    ChainedActionsTagManagerController(IChainedActionsTagManagerModel& model,
                                       ChainedActionsTagManagerView& view,
                                       IChainedActionsTagViewFactory& tagFactory);
    void Initialize() override;
    void Dispose() override;
};

// ---------------------------------------------------------------------------------------------------
// Controllers of the screen views

struct StageProgressUIControllerFactory {
    /// `model` and `softParticles` may be null while the session has none.
    static std::unique_ptr<IStageProgressUIController> Create(IStageManagerModel* model,
                                                              StageProgressUIView& view,
                                                              UIParticles* softParticles);
};

}  // namespace StandIns
