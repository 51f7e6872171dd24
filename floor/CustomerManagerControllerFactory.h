#pragma once

#include <memory>

#include "common/audio/ISoundEffectsModel.h"
#include "floor/CustomerManagerView.h"
#include "floor/CustomerSpawnerVisualDatabase.h"
#include "floor/ICustomerManagerController.h"
#include "floor/ICustomerManagerModel.h"

/// Builds the groups' world presentation over the map's customer looks.
struct CustomerManagerControllerFactory {
    /// The database must outlive the controller.
    static std::unique_ptr<ICustomerManagerController> Create(
        ICustomerManagerModel& model, CustomerManagerView& view,
        const CustomerSpawnerVisualDatabase& customersDatabase, ISoundEffectsModel& sfx);
};
