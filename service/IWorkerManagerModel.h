#pragma once

#include "engine/core/Event.h"
#include "floor/IOrderModel.h"

/// The cooks of the map.
class IWorkerManagerModel {
public:
    virtual ~IWorkerManagerModel() = default;
    /// A tap on a finished dish at a stove.
    virtual Engine::Event<IOrderModel&>& OnOrderInteracted() = 0;
    /// The cook holding the dish hands it over and is free again.
    virtual void CollectWorkerOrder(IOrderModel& order) = 0;
};
