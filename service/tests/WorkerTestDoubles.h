#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/Event.h"
#include "floor/orders/IOrderModel.h"
#include "service/kitchen/IWorkerManagerModel.h"

namespace ServiceTesting {

/// Cooks with nothing on their stoves that hand a finished dish over when the waiter takes it; a tap on
/// a finished dish is raised through Tap and a finished dish announced through Complete.
class TestWorkers final : public IWorkerManagerModel {
public:
    const std::vector<IWorkerModel*>& Workers() const override { return workers; }
    const std::vector<IWorkstationModel*>& Workstations() const override { return stations; }
    int UnlockedWorkers() const override { return 0; }
    int AvailableWorkers() const override { return 0; }
    Engine::Event<IWorkerModel&>& OnWorkerCreated() override { return workerCreated; }
    Engine::Event<IOrderModel&>& OnOrderInteracted() override { return orderInteracted; }
    Engine::Event<>& OnWorkerAvailable() override { return workerAvailable; }
    Engine::Event<>& OnOrderComplete() override { return orderComplete; }
    void AddWorkstation(Engine::Vector3, Engine::Quaternion, Engine::Vector3) override {}
    IWorkerModel& AssignOrderToWorker(IOrderTicketModel&) override { throw std::logic_error("no cooks"); }
    void CollectWorkerOrder(IOrderModel& order) override { order.Collect(); }
    void Initialize(MapId) override {}
    void NewStageSetup() override {}
    void RemoveOrder(IOrderModel&) override {}
    void Dispose() override {}
    void Tap(IOrderModel& order) { orderInteracted.Invoke(order); }
    void Complete() { orderComplete.Invoke(); }

private:
    std::vector<IWorkerModel*> workers;
    std::vector<IWorkstationModel*> stations;
    Engine::Event<IWorkerModel&> workerCreated;
    Engine::Event<IOrderModel&> orderInteracted;
    Engine::Event<> workerAvailable;
    Engine::Event<> orderComplete;
};

}  // namespace ServiceTesting
