#pragma once

// A customer manager that raises its events when told, over the real groups and tables of the floor's
// test fixture, and a clock whose frames last a set time.

#include <memory>
#include <stdexcept>

#include "floor/ICustomerManagerModel.h"
#include "floor/tests/LineTestSupport.h"
#include "foundation/providers/ITimeProvider.h"

namespace TrackerTesting {

/// Every frame lasts `frame` seconds of game time.
class SteppedClock final : public Quorvane::ITimeProvider {
public:
    explicit SteppedClock(float frame) : frame(frame) {}
    float Time() const override { return 0; }
    float DeltaTime() const override { return frame; }
    float TimeScale() const override { return 1; }
    void SetTimeScale(float) override {}

    float frame;
};

/// Raises the floor's events on demand; it holds no groups of its own.
class TestCustomerManager final : public ICustomerManagerModel {
public:
    Engine::Event<ICustomerGroupModel&>& OnCustomerAdded() override { return added; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerRemoved() override { return removed; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerAssigned() override { return assigned; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerInteracted() override { return interacted; }
    Engine::Event<ICustomerGroupModel&, CustomerReaction>& OnCustomerReaction() override { return reaction; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerEnqueued() override { return enqueued; }
    Engine::Event<>& OnCustomerReachedQueuePosition() override { return reachedQueuePosition; }
    Engine::Event<>& OnCustomerWaitingOrder() override { return waitingOrder; }
    Engine::Event<ICustomerGroupModel&>& OnCustomerClicked() override { return clicked; }
    ICustomerGroupModel* QueueFirst() const override { return nullptr; }
    ICustomerQueueModel& CustomerQueue() const override { throw std::logic_error("no line in this test"); }
    ICustomerSpawnerModel& CustomerSpawner() const override {
        throw std::logic_error("no spawner in this test");
    }
    int CustomerCount() const override { return 0; }
    void SetupRestaurantExit(const ICustomerGroupModel::Slots&) override {}
    void ActivateManualQueue() override {}
    void DeactivateManualQueue() override {}
    void Clear() override {}
    void Dispose() override {}

    Engine::Event<ICustomerGroupModel&> added;
    Engine::Event<ICustomerGroupModel&> removed;
    Engine::Event<ICustomerGroupModel&> assigned;
    Engine::Event<ICustomerGroupModel&> interacted;
    Engine::Event<ICustomerGroupModel&, CustomerReaction> reaction;
    Engine::Event<ICustomerGroupModel&> enqueued;
    Engine::Event<> reachedQueuePosition;
    Engine::Event<> waitingOrder;
    Engine::Event<ICustomerGroupModel&> clicked;
};

}  // namespace TrackerTesting
