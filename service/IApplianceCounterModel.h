#pragma once

#include "engine/core/Event.h"
#include "floor/IOrderModel.h"

/// The counter of ready-made products.
class IApplianceCounterModel {
public:
    virtual ~IApplianceCounterModel() = default;
    /// A tap on an interactable counter item.
    virtual Engine::Event<IOrderModel&>& OnApplianceInteracted() = 0;
    /// Sets up one slot per counter slot of the view.
    virtual void SetupSlots(int slotCount) = 0;
    /// The slots set up so far.
    virtual int SlotCount() const = 0;
    /// The first ready item of that product on the counter; none when there is none.
    virtual IOrderModel* GetNextReadyOrder(OrderProductId id) = 0;
    /// The waiter takes the item; its spare moves up and a new spare is made.
    virtual void CollectAppliance(IOrderModel& item) = 0;
    /// Puts the stage's first appliances on the counter.
    virtual void NewStageSetup() = 0;
    /// Empties the counter.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};
