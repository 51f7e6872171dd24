#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "floor/orders/IOrderModel.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

/// Every live order of the map; it owns them.
class IOrderManagerModel : public IDisposable {
public:
    virtual Engine::Event<IOrderModel&>& OnOrderAdded() = 0;
    /// Raised after the removed order was disposed.
    virtual Engine::Event<IOrderModel&>& OnOrderRemoved() = 0;
    /// A tap on a dish that is not interactable (counter items are not passed on).
    virtual Engine::Event<IOrderModel&>& OnOrderInvalidInteraction() = 0;
    /// A counter item of a random product among the stage's; null when the stage offers none.
    virtual IOrderModel* AddAppliance() = 0;
    /// A counter item of that product.
    virtual IOrderModel* AddAppliance(OrderProductId id) = 0;
    /// One counter item of each product the stage offers, in product order.
    virtual std::vector<IOrderModel*> AddInitialAppliances() = 0;
    /// A dish of a random product of the stage's menu.
    virtual IOrderModel& AddOrder() = 0;
    /// Removes every order, the last added first.
    virtual void Clear() = 0;
    /// Removes every order and keeps the stage's counter product and dish counts.
    virtual void NewStageSetup(int applianceIndex, int dishes) = 0;
    /// Disposes the order, then raises OnOrderRemoved; an order not held is an InvalidOperationException.
    virtual void RemoveOrder(IOrderModel& order) = 0;
    /// The live orders in order of addition.
    virtual std::vector<IOrderModel*> Orders() const = 0;
};
