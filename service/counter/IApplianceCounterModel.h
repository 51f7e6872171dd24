#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "floor/ticket_queue/IOrderTicketPivot.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/SettingsEnums.h"

class IOrderModel;

/// The counter of ready-made products: one item of each of the stage's products at its place, with a
/// spare behind it.
class IApplianceCounterModel : public IDisposable {
public:
    /// A front item was put on the counter at a stage set-up.
    virtual Engine::Event<IOrderModel&>& OnApplianceAdded() = 0;
    /// A tap on a front item.
    virtual Engine::Event<IOrderModel&>& OnApplianceInteracted() = 0;
    /// An item was taken; raised after its spare moved up and a new spare exists.
    virtual Engine::Event<IOrderModel&>& OnApplianceRemoved() = 0;
    /// Puts one item and one spare of each of the stage's products at the places, in product order.
    virtual void NewStageSetup() = 0;
    /// One counter place per scene marker, in order; the markers are read at once.
    virtual void SetupSlots(const std::vector<const IOrderTicketPivot*>& slots) = 0;
    /// The slots set up so far.
    virtual int SlotCount() const = 0;
    /// The product's items, front item first, then its spare; empty when the product is not on the counter.
    virtual std::vector<IOrderModel*> GetReadyOrders(OrderProductId id) const = 0;
    /// The items held by the places, in place order.
    virtual std::vector<IOrderModel*> GetReadyOrdersCatalog() const = 0;
    /// Empties the counter.
    virtual void Clear() = 0;
    /// Takes the front item of its product; the spare moves up and a new spare is made.
    virtual void CollectAppliance(IOrderModel& appliance) = 0;
    /// The front item of the product, or null when it is not on the counter.
    virtual IOrderModel* GetNextReadyOrder(OrderProductId id) const = 0;
};
