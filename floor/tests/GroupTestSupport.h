#pragma once

// Real orders and customer groups over the floor's doubles: the part every test of groups, tables, the line
// and their views sets up the same way.

#include <initializer_list>
#include <memory>

#include "floor/groups/CustomerGroupModelFactory.h"
#include "floor/orders/OrderManagerModel.h"
#include "floor/orders/OrderModelFactory.h"
#include "floor/tests/FloorTestSupport.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "service/counter/ApplianceModelFactory.h"

namespace FloorTesting {

/// A floor test whose groups order the one dish on its menu. A fixture may change `groupSettings` and
/// `balance` (in its constructor or a test) before it makes a group.
class GroupModelsTest : public FloorTest {
protected:
    /// Puts dish Product0 and the given counter items on the menu and makes the order models for stages of
    /// `dishes` dishes and `counterItems` counter items.
    void SetUpOrders(int dishes, int counterItems, std::initializer_list<OrderProductId> appliances = {}) {
        products.AddDish(Dish(OrderProductId::Product0, 1, {0, 7}));
        for (OrderProductId appliance : appliances)
            products.AddAppliance(appliance);
        orderFactory = std::make_unique<OrderModelFactory>(products, *host, random);
        applianceFactory = std::make_unique<ApplianceModelFactory>(products, *host, analyticsManager);
        orders = std::make_unique<OrderManagerModel>(*orderFactory, *applianceFactory);
        orders->NewStageSetup(dishes, counterItems);
    }
    /// Ends the orders before the engine; a fixture frees its groups and tables first.
    void TearDown() override {
        orders.reset();
        FloorTest::TearDown();
    }
    /// The map's group factory over the current settings.
    CustomerGroupModelFactory GroupFactory() {
        return CustomerGroupModelFactory(groupSettings, balance, fastService, *host, *orders, customers,
                                         analyticsManager, analytics);
    }

    TestProducts products;
    CyclingRandom random;
    TestAnalyticsManager analyticsManager;
    TestAnalytics analytics;
    TestFastServiceSettings fastService;
    TestCustomerFactory customers;
    CustomerGroupSettings groupSettings{0.5f, 10.0f, 0.3f};
    GeneralBalanceSettings balance{5, 0.5f};
    std::unique_ptr<OrderModelFactory> orderFactory;
    std::unique_ptr<ApplianceModelFactory> applianceFactory;
    std::unique_ptr<OrderManagerModel> orders;
};

}  // namespace FloorTesting
