#pragma once

#include <memory>
#include <vector>

#include "floor/IComboNotifier.h"
#include "floor/orders/IOrderManagerModel.h"
#include "service/kitchen/IWorkerEntityManagerModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/kitchen/IWorkstationModelFactory.h"

/// Lists the map's cooks, owns their stoves, picks the cook for a ticket and relays the cooks' events.
class WorkerManagerModel final : public IWorkerManagerModel {
public:
    /// Listens to the rush from here on; the other arguments must outlive the manager.
    WorkerManagerModel(std::unique_ptr<IWorkstationModelFactory> workstationFactory,
                       IOrderManagerModel& orderManager, IWorkerEntityManagerModel& entityManager,
                       IComboNotifier& comboNotifier);
    ~WorkerManagerModel() override;
    WorkerManagerModel(const WorkerManagerModel&) = delete;
    WorkerManagerModel& operator=(const WorkerManagerModel&) = delete;

    const std::vector<IWorkerModel*>& Workers() const override { return workers; }
    const std::vector<IWorkstationModel*>& Workstations() const override { return workstationViews; }
    int UnlockedWorkers() const override;
    int AvailableWorkers() const override { return UnlockedWorkers() - static_cast<int>(orders.size()); }
    Engine::Event<IWorkerModel&>& OnWorkerCreated() override { return workerCreated; }
    Engine::Event<IOrderModel&>& OnOrderInteracted() override { return orderInteracted; }
    Engine::Event<>& OnWorkerAvailable() override { return workerAvailable; }
    Engine::Event<>& OnOrderComplete() override { return orderComplete; }
    void AddWorkstation(Engine::Vector3 position, Engine::Quaternion rotation,
                        Engine::Vector3 foodPosition) override;
    /// An InvalidOperationException when no cook is idle.
    IWorkerModel& AssignOrderToWorker(IOrderTicketModel& ticket) override;
    void CollectWorkerOrder(IOrderModel& order) override;
    void Initialize(MapId mapId) override;
    void NewStageSetup() override;
    void RemoveOrder(IOrderModel& order) override;
    /// Stops listening; the cooks belong to the upgradable-entity manager and are not disposed.
    void Dispose() override;

    /// The dishes handed to cooks and not taken away yet, in hand-out order.
    const std::vector<IOrderModel*>& Orders() const { return orders; }

private:
    void HandleOrderInteracted(IOrderModel& order) { orderInteracted.Invoke(order); }
    void HandleOrderComplete(IWorkerModel&) { orderComplete.Invoke(); }
    void HandleOrderCollected(IOrderModel& order);
    void HandleBoostStarted();
    void HandleBoostEnded();
    void StopListening(IWorkerModel& worker);

    Engine::Event<IWorkerModel&> workerCreated;
    Engine::Event<IOrderModel&> orderInteracted;
    Engine::Event<> orderComplete;
    Engine::Event<> workerAvailable;
    std::unique_ptr<IWorkstationModelFactory> workstationFactory;
    IOrderManagerModel& orderManager;
    IWorkerEntityManagerModel& entityManager;
    IComboNotifier& comboNotifier;
    std::vector<IWorkerModel*> workers;
    std::vector<IOrderModel*> orders;
    std::vector<std::unique_ptr<IWorkstationModel>> workstations;
    std::vector<IWorkstationModel*> workstationViews;
    bool disposed = false;
};

/// Builds the map's cook manager with a stove factory of its own.
struct WorkerManagerModelFactory {
    static std::unique_ptr<IWorkerManagerModel> Create(IOrderManagerModel& orderManager,
                                                       IWorkerEntityManagerModel& entityManager,
                                                       IComboNotifier& comboNotifier);
};
