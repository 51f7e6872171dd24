#pragma once

#include "economy/quests/model/IQuestManagerModel.h"
#include "economy/upgrades/IUpgradeManagerModel.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/orders/IOrderManagerModel.h"
#include "floor/orders/IOrderProductManagerModel.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "persistence/remote_config/records/SettingsEnums.h"
#include "persistence/remote_config/records/StageManagerSettings.h"
#include "service/combo/IComboManagerModel.h"
#include "service/counter/IApplianceCounterModel.h"
#include "service/helpers/IPlayerHelperManagerModel.h"
#include "service/kitchen/ITrashModel.h"
#include "service/kitchen/IWorkshopModel.h"
#include "service/trackers/ITrackerManagerModel.h"
#include "service/waiter/IChainedActionsTagManagerModel.h"
#include "service/waiter/IWaiterInteractionHandler.h"
#include "service/waiter/IWaiterModel.h"
#include "ui/bottom_bar/IBottomBarModel.h"

/// The floor and service models of one map, with the stage operations the stage manager drives. Each
/// operation only forwards to the models; none checks state.
class IMapModel {
public:
    virtual ~IMapModel() = default;

    /// The map these models belong to.
    virtual ::MapId MapId() const = 0;
    virtual IWorkshopModel& Workshop() const = 0;
    virtual ICustomerCentralModel& CustomerCentral() const = 0;
    virtual ICustomerManagerModel& CustomerManager() const = 0;
    virtual IOrderProductManagerModel& OrderProductManagerModel() const = 0;
    virtual IApplianceCounterModel& ApplianceCounter() const = 0;
    /// Always null: maps carry no quests of their own.
    virtual IQuestManagerModel* QuestsManager() const = 0;
    virtual IOrderManagerModel& OrderManager() const = 0;
    virtual IUpgradeManagerModel& UpgradeManager() const = 0;
    virtual ITrackerManagerModel& TrackerManager() const = 0;
    virtual IBottomBarModel& BottomBar() const = 0;
    virtual IPlayerHelperManagerModel& PlayerHelperManager() const = 0;
    virtual IWaiterModel& Waiter() const = 0;
    virtual ITrashModel& Trash() const = 0;
    virtual IWaiterInteractionHandler& WaiterInteractionHandler() const = 0;
    virtual IComboManagerModel& ComboManager() const = 0;
    virtual IChainedActionsTagManagerModel& ChainedActionsManager() const = 0;

    /// Clears the waiter's taps, the waiter, the kitchen, the counter, the orders, the customers, the
    /// tables and the customer taps, in that order.
    virtual void ClearStage() = 0;
    /// Every table waiting for payment collects it.
    virtual void CollectStage() = 0;
    /// Sets the kitchen, orders, counter, waiter and tables up for the stage, in that order.
    virtual void StartStage(const StageSettings& stageSettings) = 0;
    /// Creates the map's tags, dishes, cooks, tables and upgrade menu entries.
    virtual void Initialize() = 0;
    /// Lets the waiter take taps.
    virtual void EnableInteractions() = 0;
    /// ClearStage without the counter and the orders, which stay as they are.
    virtual void SoftClearStage() = 0;
    /// Enables interactions, then announces the stage to the waiter again.
    virtual void ContinueStage() = 0;
    /// Disposes the models the map owns for disposal.
    virtual void Dispose() = 0;
};
