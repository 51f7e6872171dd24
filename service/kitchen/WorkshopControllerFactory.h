#pragma once

#include <memory>

#include "floor/order_views/IOrderProductVisualDatabase.h"
#include "service/kitchen/IWorkshopController.h"
#include "service/kitchen/IWorkshopModel.h"
#include "service/kitchen/IWorkshopView.h"

struct WorkshopControllerFactory {
    /// The kitchen's controller over the board and the stoves of `view`; a scene without either is an
    /// InvalidOperationException. The model, the view and the table must outlive it.
    static std::unique_ptr<IWorkshopController> Create(IWorkshopModel& model, IWorkshopView& view,
                                                       const IOrderProductVisualDatabase& productsDatabase);
};
