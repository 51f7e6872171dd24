#pragma once

#include <memory>

#include "floor/order_views/IOrderControllerFactory.h"

class ISoundEffectsModel;

/// Makes order controllers that play their sounds on the effects.
class OrderControllerFactory final : public IOrderControllerFactory {
public:
    explicit OrderControllerFactory(ISoundEffectsModel& sfx) : sfx(sfx) {}
    std::unique_ptr<IOrderController> Create(IOrderModel& model, OrderView& view) override;

private:
    ISoundEffectsModel& sfx;
};
