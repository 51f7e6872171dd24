/*
 * Lets a test play the customer manager towards whatever listens to one. A listener subscribes
 * through the accessors, and the test then invokes the public event object behind the same
 * accessor, passing a group of its own where the event carries one. Nothing here reacts to an
 * event or keeps a count, so a test has to raise each step of a group's life itself, in the order
 * its listener expects.
 */
#pragma once

#include <stdexcept>

#include "engine/core/Event.h"
#include "floor/waiting_line/ICustomerManagerModel.h"

namespace FloorTesting {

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
    // A reference cannot say that there is no line, as the null from QueueFirst can, so a listener
    // that asks for one ends in this exception.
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

}  // namespace FloorTesting
