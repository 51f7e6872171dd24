#pragma once

#include <memory>

#include "common/audio/ISoundEffectsModel.h"
#include "floor/central/CustomerCentralView.h"
#include "floor/central/ICustomerCentralController.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/tables/CustomerCentralVisualDatabase.h"

class UIParticles;
class OrderProductVisualDatabase;

/// Builds the tables' world presentation: one dish view factory shared by all tables, the table view
/// and controller factories, and the controller.
struct CustomerCentralControllerFactory {
    /// `particles` (the HUD's coin particles) may be null.
    static std::unique_ptr<ICustomerCentralController> Create(
        ICustomerCentralModel& model, CustomerCentralView& view, ISoundEffectsModel& sfx,
        UIParticles* particles, const CustomerCentralVisualDatabase& tablesDatabase,
        const OrderProductVisualDatabase* productsDatabase);
};
