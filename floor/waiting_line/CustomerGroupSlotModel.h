/*
 * Keeps which group stands at one place of the line and the positions it stands on. Adding a group
 * records it and sends it walking; the place does not own the group.
 */
#pragma once

#include <memory>

#include "floor/waiting_line/ICustomerGroupSlotModel.h"
#include "floor/waiting_line/ICustomerGroupSlotModelFactory.h"

/// One place of the waiting line.
class CustomerGroupSlotModel final : public ICustomerGroupSlotModel {
public:
    explicit CustomerGroupSlotModel(ICustomerGroupModel::Slots slots) : slots(std::move(slots)) {}
    const ICustomerGroupModel::Slots& Slots() const override { return slots; }
    bool Occupied() const override { return activeGroup != nullptr; }
    ICustomerGroupModel* ActiveGroup() const override { return activeGroup; }
    void Add(ICustomerGroupModel& group) override {
        // Recorded before the move starts, so whoever asks during the move already finds the place
        // occupied.
        activeGroup = &group;
        group.MoveToQueuePosition(slots);
    }
    // Only forgets the group; it is neither moved nor told.
    void Clear() override { activeGroup = nullptr; }

private:
    ICustomerGroupModel* activeGroup = nullptr;
    ICustomerGroupModel::Slots slots;
};

class CustomerGroupSlotModelFactory final : public ICustomerGroupSlotModelFactory {
public:
    std::unique_ptr<ICustomerGroupSlotModel> Create(const ICustomerGroupModel::Slots& slots) override {
        return std::make_unique<CustomerGroupSlotModel>(slots);
    }
};
