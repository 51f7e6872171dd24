#pragma once

// Stand-ins for the restaurant floor, the kitchen and the stage screens,
// together with the upgrade menu and the saga map's side that the map's screen controller reads. Each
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
#include "economy/upgrades/IUpgradableEntityInfoFactory.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/upgrades/IUpgradeManagerModel.h"
#include "economy/upgrades/IUpgradeManagerUIController.h"
#include "economy/upgrades/IUpgradeManagerUIView.h"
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
#include "service/IApplianceModelFactory.h"
#include "service/IComboListener.h"
#include "service/IComboManagerModel.h"
#include "service/IComboNotifier.h"
#include "service/ITrashController.h"
#include "service/ITrashModel.h"
#include "service/IWaiterInteractionHandler.h"
#include "service/IWaiterModel.h"
#include "service/IWorkerManagerModel.h"
#include "service/TrashView.h"
#include "ui/bottom_bar/BaseBottomBarElementModel.h"
#include "ui/bottom_bar/IBottomBarUIView.h"

namespace Engine {
class Transform;
}

namespace StandIns {

// ---------------------------------------------------------------------------------------------------
// Visual databases

// ---------------------------------------------------------------------------------------------------
// Models of the floor and the kitchen

// ---------------------------------------------------------------------------------------------------
// The upgrade menu

class UpgradableEntityInfoFactory final : public IUpgradableEntityInfoFactory {
public:
    UpgradableEntityInfoFactory(const CustomerCentralVisualDatabase& tablesDatabase,
                                const OrderProductVisualDatabase* productDatabase);
};

class UpgradeManagerModel final : public BaseBottomBarElementModel, public IUpgradeManagerModel {
public:
    UpgradeManagerModel(IUpgradableEntityManagerModel& entityManager,
                        ISoftCurrencyWalletModel& softCurrencyWallet,
                        IUpgradableEntityInfoFactory& infoFactory, IAnalyticsManager* analyticsManager,
                        IPopupManagerModel& popupManager, ISoundEffectsModel& sfx);
    BottomBarElementType Type() const override { return BottomBarElementType::Upgrade; }
    Engine::EventToken AddOnNotificationAvailable(std::function<void()> handler) override {
        return notificationAvailable.Add(std::move(handler));
    }
    void RemoveOnNotificationAvailable(Engine::EventToken token) override {
        notificationAvailable.Remove(token);
    }
    Engine::EventToken AddOnNotificationStop(std::function<void()> handler) override {
        return notificationStop.Add(std::move(handler));
    }
    void RemoveOnNotificationStop(Engine::EventToken token) override { notificationStop.Remove(token); }
    void EvaluateNotification() override {}
    void Initialize(MapId mapId) override;
    /// Asks the bottom bar to open the menu, as a tap on its button would.
    void RequestRestaurantOpen(int, BottomBarRequestSource source) override { RequestOpen(source); }
    void Dispose() override;
    /// The wallet that pays for the upgrades.
    ISoftCurrencyWalletModel& SoftCurrencyWallet() const { return softCurrencyWallet; }
    /// The analytics the menu reports to; null when the process has none.
    IAnalyticsManager* AnalyticsManager() const { return analyticsManager; }

private:
    ISoftCurrencyWalletModel& softCurrencyWallet;
    IAnalyticsManager* analyticsManager;
    Engine::Event<> notificationAvailable;
    Engine::Event<> notificationStop;
};

class UpgradeManagerUIView final : public Engine::Behaviour, public IUpgradeManagerUIView {};

struct UpgradeManagerUIViewFactory {
    /// The menu's screen, made under `parent` on first use.
    static std::shared_ptr<Quorvane::Lazy::ILazy<IUpgradeManagerUIView>> CreateLazy(
        Engine::Transform* parent);
};

struct UpgradeManagerUIControllerFactory {
    static std::unique_ptr<IUpgradeManagerUIController> Create(
        IUpgradeManagerModel& model, Quorvane::Lazy::ILazy<IUpgradeManagerUIView>& view);
};

}  // namespace StandIns
