/*
 * Runs the waiting line over a fixed row of places and an overflow list. Enqueue gives a group the
 * frontmost free usable place or puts it on the list. Dequeue frees a place, and Reposition then
 * closes the gap and lets listed groups in. The limit from the settings is applied only when a
 * place is handed out, so groups already standing beyond a lowered limit keep their places.
 */
#include "floor/waiting_line/CustomerQueueModel.h"

#include <algorithm>

#include "floor/waiting_line/CustomerGroupSlotModel.h"
#include "foundation/core/Exceptions.h"

int CustomerQueueModel::Size() const {
    // With 3 places, a limit of 5 gives 3 and a limit of 2 gives 2; a negative limit gives 0.
    return std::max(0, std::min(settings.MaxQueueSize(), static_cast<int>(groupSlots.size())));
}

int CustomerQueueModel::Count() const {
    return static_cast<int>(
        std::count_if(groupSlots.begin(), groupSlots.end(),
                      [](const ICustomerGroupSlotModel* slot) { return slot->Occupied(); }));
}

void CustomerQueueModel::SetQueueSlots(const ICustomerGroupModel::Slots& originSlots,
                                       const std::vector<ICustomerGroupModel::Slots>& slots,
                                       const ICustomerGroupModel::Slots& exitSlots) {
    if (!groupSlots.empty())
        throw Quorvane::InvalidOperationException("Queue slots can only be set once");
    for (const auto& place : slots) {
        ownedSlots.push_back(slotModelFactory->Create(place));
        // The raw pointer stays valid when ownedSlots grows, because the places themselves live on
        // the heap.
        groupSlots.push_back(ownedSlots.back().get());
    }
    origin = originSlots;
    exit = exitSlots;
}

ICustomerGroupSlotModel* CustomerQueueModel::FrontmostFreePlace() const {
    const int usable = Size();
    for (int i = 0; i < usable; ++i) {
        if (!groupSlots[static_cast<size_t>(i)]->Occupied())
            return groupSlots[static_cast<size_t>(i)];
    }
    return nullptr;
}

// A group already on the waiting list is not listed twice, but one that already holds a place must
// not be passed again.
void CustomerQueueModel::Enqueue(ICustomerGroupModel& group) {
    if (ICustomerGroupSlotModel* place = FrontmostFreePlace())
        place->Add(group);
    else if (std::find(waiting.begin(), waiting.end(), &group) == waiting.end())
        waiting.push_back(&group);
}

void CustomerQueueModel::Dequeue(ICustomerGroupModel& group) {
    auto held = std::find_if(groupSlots.begin(), groupSlots.end(), [&](const ICustomerGroupSlotModel* slot) {
        return slot->ActiveGroup() == &group;
    });
    if (held == groupSlots.end()) {
        // A group without a place leaves no gap, so nobody has to move.
        std::erase(waiting, &group);
        return;
    }
    (*held)->Clear();
    Reposition();
}

// With A, a gap, B and C in four places, B moves to the second place and C to the third, which
// leaves the fourth free.
void CustomerQueueModel::Reposition() {
    ICustomerGroupSlotModel* empty = nullptr;
    for (ICustomerGroupSlotModel* slot : groupSlots) {
        if (!slot->Occupied()) {
            if (empty == nullptr)
                empty = slot;
            continue;
        }
        if (empty == nullptr)
            continue;
        ICustomerGroupModel& group = *slot->ActiveGroup();
        // Cleared before the group is added further forward, so it never holds two places at once.
        slot->Clear();
        empty->Add(group);
        // The place just vacated is the next gap. This relies on a single gap, which is what
        // Dequeue opens in an unbroken line.
        empty = slot;
    }
    // The groups that found no place take the ones that are free now, first come first.
    while (!waiting.empty()) {
        // Looked up anew for each group, so a raised limit can admit several at once.
        ICustomerGroupSlotModel* place = FrontmostFreePlace();
        if (place == nullptr)
            break;
        ICustomerGroupModel& group = *waiting.front();
        waiting.erase(waiting.begin());
        place->Add(group);
    }
}

void CustomerQueueModel::Clear() {
    for (ICustomerGroupSlotModel* slot : groupSlots)
        slot->Clear();
    waiting.clear();
}

std::unique_ptr<ICustomerQueueModel> CustomerQueueModelFactory::Create(
    const IGeneralBalanceSettings& generalBalanceSettings) {
    return std::make_unique<CustomerQueueModel>(generalBalanceSettings,
                                                std::make_unique<CustomerGroupSlotModelFactory>());
}
