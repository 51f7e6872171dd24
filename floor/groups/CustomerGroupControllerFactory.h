/*
 * Builds group controllers that share one sound effects model, held by reference, so that model
 * must outlive the factory and the controllers it made.
 */
#pragma once

#include "common/audio/ISoundEffectsModel.h"
#include "floor/groups/CustomerGroupController.h"
#include "floor/groups/ICustomerGroupControllerFactory.h"

/// Group controllers with the map's sound effects.
class CustomerGroupControllerFactory final : public ICustomerGroupControllerFactory {
public:
    explicit CustomerGroupControllerFactory(ISoundEffectsModel& sfx) : sfx(sfx) {}
    std::unique_ptr<ICustomerGroupController> Create(ICustomerGroupModel& model,
                                                     ICustomerGroupView& view) override {
        return std::make_unique<CustomerGroupController>(model, view, sfx);
    }

private:
    ISoundEffectsModel& sfx;
};
