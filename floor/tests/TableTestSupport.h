#pragma once

// The tables' central over real orders and groups, for the tests of tables and of what shows them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "floor/IComboListener.h"
#include "floor/central/CustomerCentralModel.h"
#include "floor/groups/CustomerGroupModelFactory.h"
#include "floor/orders/OrderManagerModel.h"
#include "floor/orders/OrderModelFactory.h"
#include "floor/tables/TableModelFactory.h"
#include "floor/tests/FloorTestSupport.h"
#include "floor/tests/GroupTestSupport.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "service/counter/ApplianceModelFactory.h"

namespace TableTesting {

using namespace FloorTesting;

/// Notes each seating the combo hears, with the table's position.
class TestComboListener final : public IComboListener {
public:
    void OnClientAssigned(Engine::Vector3 position) override { heard.push_back({"client", position}); }
    void OnMatchAssigned(Engine::Vector3 position) override { heard.push_back({"match", position}); }
    void OnOrderCollected(Engine::Vector3) override {}
    void OnFoodServed(Engine::Vector3) override {}
    struct Heard {
        std::string what;
        Engine::Vector3 position;
    };
    std::vector<Heard> heard;
};

/// Three tables over a central whose tables take four test seats; a group orders one dish of the one
/// product.
class TableFixture : public FloorTesting::GroupModelsTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        SetUpOrders(0, 1);
        for (int i = 0; i < 4; ++i)
            seats.push_back(std::make_unique<TestSlot>(Engine::Vector3{static_cast<float>(i), 0, 5}));
        for (const auto& seat : seats)
            chairs.push_back(seat.get());
        central = std::make_unique<CustomerCentralModel>(speed, std::make_unique<CustomerCentralSettings>(),
                                                         std::make_unique<TableModelFactory>(), combo);
        central->OnTableCreated().Add([this](ITableModel& table) {
            table.SetupSlots(chairs);
            table.SetPosition({static_cast<float>(table.Id()), 0, 0});
        });
        central->Initialize();
    }
    void TearDown() override {
        central.reset();
        groups.clear();
        GroupModelsTest::TearDown();
    }
    /// A group of `size` standing at the seats, ordering one dish and `counterItems` counter items.
    ICustomerGroupModel& Group(int size, MatchColor color = MatchColor::Neutral, int counterItems = 0) {
        CustomerGroupModelFactory factory = GroupFactory();
        groups.push_back(factory.Create(color, static_cast<int>(groups.size())));
        ICustomerGroupModel& group = *groups.back();
        group.SetGroupSize(size);
        group.SetNumberOfDishes(1, counterItems);
        group.Initialize(chairs);
        return group;
    }
    ITableModel& Table(int id) const { return *central->Tables().at(static_cast<std::size_t>(id)); }
    /// Seats a group at table 0 (4 seats, neutral) and serves its dish; the group then eats.
    ICustomerGroupModel& Eating() {
        central->UpdateTables({TableStageSettings(4, MatchColor::Neutral)});
        ICustomerGroupModel& group = Group(2);
        EXPECT_TRUE(Table(0).AssignCustomer(group));
        Seconds(balance.DecisionTime() + 0.1f);
        Table(0).CollectOrder();
        EXPECT_TRUE(Table(0).ReceiveOrder(*group.SelectedOrders().front()));
        Frames(10);
        EXPECT_EQ(Table(0).State(), TableState::Eating);
        return group;
    }

    TestGameSpeedSettings speed;
    TestComboListener combo;
    std::vector<std::unique_ptr<TestSlot>> seats;
    ITableModel::Slots chairs;
    std::vector<std::unique_ptr<ICustomerGroupModel>> groups;
    std::unique_ptr<CustomerCentralModel> central;
};

}  // namespace TableTesting
