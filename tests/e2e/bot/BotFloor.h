#pragma once

#include "engine/math/Vector.h"

class IApplianceCounterModel;
class ICustomerCentralModel;
class ICustomerInteractionHandler;
class ICustomerManagerModel;
class ITrashModel;
class IWaiterInteractionHandler;
class IWaiterModel;
class IWorkerManagerModel;

/// The models of one map the bot reads and taps; they must outlive the bot.
struct BotFloor {
    ICustomerCentralModel& customerCentral;
    ICustomerManagerModel& customerManager;
    ICustomerInteractionHandler& customerSelection;
    IWaiterModel& waiter;
    IWaiterInteractionHandler& waiterActions;
    IApplianceCounterModel& applianceCounter;
    ITrashModel& trash;
    /// Where the waiter stands to empty his tray, as the bin's view reports it.
    Engine::Vector3 trashWaiterPoint;
    /// The cooks, whose ready dishes serve any group that ordered the same dish.
    IWorkerManagerModel& workers;
};
