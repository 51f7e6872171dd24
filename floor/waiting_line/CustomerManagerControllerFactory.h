#pragma once

#include <memory>

#include "common/audio/ISoundEffectsModel.h"
#include "floor/customers/CustomerSpawnerVisualDatabase.h"
#include "floor/waiting_line/CustomerManagerView.h"
#include "floor/waiting_line/ICustomerManagerController.h"
#include "floor/waiting_line/ICustomerManagerModel.h"

/// Builds the groups' world presentation over the map's customer looks.
struct CustomerManagerControllerFactory {
    /// The database must outlive the controller.
    static std::unique_ptr<ICustomerManagerController> Create(
        ICustomerManagerModel& model, CustomerManagerView& view,
        const CustomerSpawnerVisualDatabase& customersDatabase, ISoundEffectsModel& sfx);
};
