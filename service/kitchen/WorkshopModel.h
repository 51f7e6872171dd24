#pragma once

#include <deque>
#include <memory>
#include <set>

#include "floor/ticket_queue/IOrderQueueModel.h"
#include "persistence/records/MapData.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/kitchen/IWorkshopModel.h"

/// The kitchen of a map: tickets every dish collected at a table and hands landed tickets to free cooks,
/// one per landing or freed cook.
class WorkshopModel final : public IWorkshopModel {
public:
    /// Listens to the queue's landings and the cooks' hand-overs from here on.
    WorkshopModel(WorkshopData* data, const IWorkshopSettings& settings, IOrderQueueModel& orderQueue,
                  IWorkerManagerModel& workerManager);
    ~WorkshopModel() override;
    WorkshopModel(const WorkshopModel&) = delete;
    WorkshopModel& operator=(const WorkshopModel&) = delete;

    int DisplayableQueueSlots() const override { return WorkshopSettings::DisplayableQueueSlots; }
    IOrderQueueModel& OrderQueue() const override { return orderQueue; }
    IWorkerManagerModel& WorkerManager() const override { return workerManager; }
    void Initialize(MapId mapId) override { workerManager.Initialize(mapId); }
    void OrderIncoming(ITableModel& origin, IOrderModel& order) override;
    void NewStageSetup() override;
    void Clear() override { NewStageSetup(); }
    /// Stops listening and disposes the queue and the cook manager.
    void Dispose() override;

    /// Dishes whose ticket landed and that no cook has taken yet.
    size_t PendingOrders() const { return pendingOrders.size(); }

    /// Seconds a ticket flies from the board to a stove.
    static constexpr float MOVE_TO_WORKSTATION_DURATION = 0.5f;

private:
    void ReceiveOrder(IOrderModel& order);
    void AssignOrdersToWorkers();

    WorkshopData* data;
    const IWorkshopSettings& settings;
    IOrderQueueModel& orderQueue;
    IWorkerManagerModel& workerManager;
    std::deque<IOrderModel*> pendingOrders;
    std::set<const IOrderModel*> incomingOrders;
    bool disposed = false;
};

/// Builds the map's kitchen.
struct WorkshopModelFactory {
    static std::unique_ptr<IWorkshopModel> Create(WorkshopData* data, const WorkshopSettings& settings,
                                                  IOrderQueueModel& orderQueue,
                                                  IWorkerManagerModel& workerManager);
};
