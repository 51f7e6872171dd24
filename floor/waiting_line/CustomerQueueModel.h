/*
 * Declares the line model, which owns its places but not the groups in them, and the factory that
 * assembles it with the standard place factory. The line starts without places, so groups enqueued
 * before SetQueueSlots go to the waiting list. Size, Count and IsEmpty are worked out on each call
 * rather than stored, so they cannot drift from the places and the list.
 */
#pragma once

#include <memory>
#include <vector>

#include "floor/waiting_line/ICustomerGroupSlotModelFactory.h"
#include "floor/waiting_line/ICustomerQueueModel.h"
#include "persistence/remote_config/interfaces/restaurant/IGeneralBalanceSettings.h"

class CustomerQueueModel final : public ICustomerQueueModel {
public:
    /// `settings` must outlive the line.
    CustomerQueueModel(const IGeneralBalanceSettings& settings,
                       std::unique_ptr<ICustomerGroupSlotModelFactory> slotModelFactory)
        : settings(settings), slotModelFactory(std::move(slotModelFactory)) {}

    const std::vector<ICustomerGroupSlotModel*>& GroupSlots() const override { return groupSlots; }
    int Size() const override;
    int Count() const override;
    const std::vector<ICustomerGroupModel*>& WaitingGroups() const override { return waiting; }
    // Both parts are needed: with a limit of 0, groups wait although no place is taken.
    bool IsEmpty() const override { return Count() == 0 && waiting.empty(); }
    const ICustomerGroupModel::Slots& Origin() const override { return origin; }
    const ICustomerGroupModel::Slots& Exit() const override { return exit; }
    void SetQueueSlots(const ICustomerGroupModel::Slots& origin,
                       const std::vector<ICustomerGroupModel::Slots>& slots,
                       const ICustomerGroupModel::Slots& exit) override;
    void Dequeue(ICustomerGroupModel& group) override;
    void Enqueue(ICustomerGroupModel& group) override;
    void Clear() override;

private:
    // Called by Dequeue alone, after it has emptied one place.
    void Reposition();
    ICustomerGroupSlotModel* FrontmostFreePlace() const;

    const IGeneralBalanceSettings& settings;
    std::unique_ptr<ICustomerGroupSlotModelFactory> slotModelFactory;
    // Owns the places; groupSlots lists the same objects in the same order, as the plain pointers
    // GroupSlots returns.
    std::vector<std::unique_ptr<ICustomerGroupSlotModel>> ownedSlots;
    std::vector<ICustomerGroupSlotModel*> groupSlots;
    // Not owned: a group has to be dequeued before it is freed.
    std::vector<ICustomerGroupModel*> waiting;
    ICustomerGroupModel::Slots origin;
    ICustomerGroupModel::Slots exit;
};

struct CustomerQueueModelFactory {
    /// A line with a new place factory; `generalBalanceSettings` must outlive it.
    static std::unique_ptr<ICustomerQueueModel> Create(const IGeneralBalanceSettings& generalBalanceSettings);
};
