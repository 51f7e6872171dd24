#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/SettingsEnums.h"
#include "service/kitchen/IWorkerModel.h"
#include "service/kitchen/IWorkstationModel.h"

class IOrderModel;
class IOrderTicketModel;

/// The cooks of the map with their stoves.
class IWorkerManagerModel : public IDisposable {
public:
    /// The cooks in id order.
    virtual const std::vector<IWorkerModel*>& Workers() const = 0;
    /// The stoves; stove i belongs to cook i.
    virtual const std::vector<IWorkstationModel*>& Workstations() const = 0;
    /// Hired cooks.
    virtual int UnlockedWorkers() const = 0;
    /// Hired cooks minus the dishes they hold.
    virtual int AvailableWorkers() const = 0;
    /// A cook was listed; the presentation gives it its stove here.
    virtual Engine::Event<IWorkerModel&>& OnWorkerCreated() = 0;
    /// A tap on a finished dish.
    virtual Engine::Event<IOrderModel&>& OnOrderInteracted() = 0;
    /// A cook was freed.
    virtual Engine::Event<>& OnWorkerAvailable() = 0;
    /// A cook finished a dish.
    virtual Engine::Event<>& OnOrderComplete() = 0;
    /// Builds the next stove.
    virtual void AddWorkstation(Engine::Vector3 position, Engine::Quaternion rotation,
                                Engine::Vector3 foodPosition) = 0;
    /// Gives the ticket to the first idle cook and returns it.
    virtual IWorkerModel& AssignOrderToWorker(IOrderTicketModel& ticket) = 0;
    /// The cook holding the finished dish hands it over; nothing when no cook holds it.
    virtual void CollectWorkerOrder(IOrderModel& order) = 0;
    /// Lists the map's cooks.
    virtual void Initialize(MapId mapId) = 0;
    /// Resets every cook and removes the dishes they held.
    virtual void NewStageSetup() = 0;
    /// Forgets a dish handed over.
    virtual void RemoveOrder(IOrderModel& order) = 0;
};
