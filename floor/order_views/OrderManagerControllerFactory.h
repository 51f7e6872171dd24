#pragma once

#include <memory>

#include "floor/order_views/IOrderManagerController.h"

class IOrderManagerModel;
class IOrderProductVisualDatabase;
class ISoundEffectsModel;
class OrderManagerView;

/// Makes the controller of the orders' world views over the dish visual table.
struct OrderManagerControllerFactory {
    /// A missing table is an InvalidOperationException.
    static std::unique_ptr<IOrderManagerController> Create(
        IOrderManagerModel& model, OrderManagerView& view, ISoundEffectsModel& sfx,
        const IOrderProductVisualDatabase* productDatabase);
};
