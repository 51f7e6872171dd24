#pragma once

#include "tests/e2e/bot/IFloorTaps.h"

/// Taps straight on the models, through the calls their views make.
class ModelTaps final : public IFloorTaps {
public:
    void TapCustomer(ICustomerModel& customer) override;
    void TapTable(ITableModel& table) override;
    void TapOrder(IOrderModel& order) override;
    void TapTrash(ITrashModel& trash, Engine::Vector3 waiterPoint) override;
};
