#pragma once

#include <memory>
#include <vector>

#include "floor/orders/IApplianceModelFactory.h"
#include "floor/orders/IOrderManagerModel.h"
#include "floor/orders/IOrderModelFactory.h"

/// Owns every live order of the map.
///
/// A removed order is disposed at once but released only at the next stage set-up, clear or disposal,
/// so listeners still running inside one of its own events (a dish's arrival removes it) never see it
/// freed.
class OrderManagerModel final : public IOrderManagerModel {
public:
    OrderManagerModel(IOrderModelFactory& orderFactory, IApplianceModelFactory& applianceFactory)
        : orderFactory(orderFactory), applianceFactory(applianceFactory) {}
    ~OrderManagerModel() override;
    OrderManagerModel(const OrderManagerModel&) = delete;
    OrderManagerModel& operator=(const OrderManagerModel&) = delete;

    Engine::Event<IOrderModel&>& OnOrderAdded() override { return orderAdded; }
    Engine::Event<IOrderModel&>& OnOrderRemoved() override { return orderRemoved; }
    Engine::Event<IOrderModel&>& OnOrderInvalidInteraction() override { return orderInvalidInteraction; }
    IOrderModel* AddAppliance() override;
    IOrderModel* AddAppliance(OrderProductId id) override;
    std::vector<IOrderModel*> AddInitialAppliances() override;
    IOrderModel& AddOrder() override;
    void Clear() override;
    void NewStageSetup(int applianceIndex, int dishes) override;
    /// Throws InvalidOperationException "Can only remove an existing OrderModel" for an order not held.
    void RemoveOrder(IOrderModel& order) override;
    std::vector<IOrderModel*> Orders() const override;
    /// Disposes every order without events.
    void Dispose() override;

private:
    IOrderModel& Append(std::unique_ptr<IOrderModel> order);
    void RemoveAll();
    void HandleInvalidInteraction(IOrderModel& order) { orderInvalidInteraction.Invoke(order); }

    Engine::Event<IOrderModel&> orderAdded;
    Engine::Event<IOrderModel&> orderRemoved;
    Engine::Event<IOrderModel&> orderInvalidInteraction;
    std::vector<std::unique_ptr<IOrderModel>> orders;
    std::vector<std::unique_ptr<IOrderModel>> removed;
    IOrderModelFactory& orderFactory;
    IApplianceModelFactory& applianceFactory;
    int maxApplianceIndex = 0;
    int availableDishes = 0;
};

struct OrderManagerModelFactory {
    static std::unique_ptr<IOrderManagerModel> Create(IOrderModelFactory& orderFactory,
                                                      IApplianceModelFactory& applianceFactory) {
        return std::make_unique<OrderManagerModel>(orderFactory, applianceFactory);
    }
};
