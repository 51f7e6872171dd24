/*
 * Gives the kitchen's presentation its ticket board and stove places as interfaces. Both are held
 * through weak references, and a getter returns null while nothing is set.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "floor/ticket_queue/OrderQueueView.h"
#include "service/kitchen/IWorkshopView.h"
#include "service/kitchen/WorkerManagerView.h"

/// The kitchen: the ticket board and the row of stove places.
class WorkshopView final : public Engine::Behaviour, public IWorkshopView {
public:
    IOrderQueueView* OrderQueueView() const override { return orderQueueView.Get(); }
    IWorkerManagerView* WorkerManagerView() const override { return workerManagerView.Get(); }
    // The leading :: is needed because the plain name means the getter inside this class.
    void SetOrderQueueView(::OrderQueueView* value) { orderQueueView = value; }
    void SetWorkerManagerView(::WorkerManagerView* value) { workerManagerView = value; }

private:
    Engine::Weak<::OrderQueueView> orderQueueView;
    Engine::Weak<::WorkerManagerView> workerManagerView;
};
