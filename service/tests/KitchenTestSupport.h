/*
 * Assembles a kitchen in stages. SetUp makes the order, ticket and queue models; AddCook then adds
 * cooks one by one, and Open puts the manager and workshop over them, which is why cooks come
 * first. From there Incoming hands a new dish to the workshop, and ToStove lets enough time pass
 * for its ticket to reach a free cook. The small classes ahead of the fixture supply the ticket
 * slot positions, the rush and the list of cooks. TearDown removes the workshop first, and a test
 * may call it and SetUp again within one run.
 */
#pragma once

// A kitchen over real tickets, cooks and dishes, fed from one table, with stoves placed as the
// presentation places them.

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "floor/orders/OrderManagerModel.h"
#include "floor/orders/OrderModelFactory.h"
#include "floor/tables/TableModel.h"
#include "floor/tests/FloorTestSupport.h"
#include "floor/tests/LineTestSupport.h"
#include "floor/ticket_queue/OrderQueueModel.h"
#include "floor/ticket_queue/OrderTicketModelFactory.h"
#include "foundation/providers/TimeProvider.h"
#include "service/counter/ApplianceModelFactory.h"
#include "service/kitchen/WorkerManagerModel.h"
#include "service/kitchen/WorkerModel.h"
#include "service/kitchen/WorkshopModel.h"
#include "service/kitchen/WorkstationModel.h"

namespace KitchenTesting {

using namespace FloorTesting;

/// A scene marker at a fixed point.
class Marker final : public IOrderTicketPivot {
public:
    explicit Marker(Engine::Vector3 position) : position(position) {}
    Engine::Vector3 Position() const override { return position; }
    Engine::Quaternion Rotation() const override { return Engine::Quaternion::Identity(); }

private:
    Engine::Vector3 position;
};

/// A rush that starts and ends when told, with the cooks' factor set by the test.
class Rush final : public IComboNotifier {
public:
    Engine::Event<>& OnBoostStarted() override { return started; }
    Engine::Event<>& OnBoostEnded() override { return ended; }
    float GetWorkersComboBuff() const override { return workersBuff; }
    float GetWaiterComboBuff() const override { return 1.5f; }
    float GetDecisionTimeComboBuff() const override { return 2; }
    // Returned outside a rush too; the started and ended events decide when it counts. At 2, a 3 s
    // dish takes 1.5 s.
    float workersBuff = 2;
    Engine::Event<> started;
    Engine::Event<> ended;
};

/// Hands out the cooks the test made.
class TestEntities final : public IWorkerEntityManagerModel {
public:
    const std::vector<IOrderProductModel*>& GetProducts(MapId) override { return none; }
    const std::vector<IOrderProductModel*>& GetAppliances(MapId) override { return none; }
    const std::vector<IWorkerModel*>& GetWorkers(MapId) override { return workers; }
    const std::vector<IUpgradableEntity*>& GetWorkerEntities(MapId) override {
        // A vector of IWorkerModel pointers does not convert to one of IUpgradableEntity pointers,
        // so the list is copied element by element on each call. A reference returned earlier
        // shows the new content after the next call.
        entityList.assign(workers.begin(), workers.end());
        return entityList;
    }
    Engine::Event<IUpgradableEntity&>& OnWorkerUnlocked() override { return workerUnlocked; }
    Engine::Event<MapId, bool>& OnUpgradeAvailable() override { return upgradeAvailable; }
    IWorkerModel& GetWorkerEntity(MapId, int index) override { return *workers.at(index); }
    IOrderProductModel& GetProductEntity(MapId, int index) override { return *none.at(index); }
    IOrderProductModel& GetApplianceEntity(MapId, int index) override { return *none.at(index); }
    void CheckUpgradeAvailable() override {}
    void NotifyMaxUpgradesRestaurant(int) override {}
    bool CheckForUpgrades(MapId) override { return false; }
    void Dispose() override {}
    std::vector<IWorkerModel*> workers;

private:
    // Stays empty, so the product and appliance lookups by index throw std::out_of_range.
    std::vector<IOrderProductModel*> none;
    std::vector<IUpgradableEntity*> entityList;
    Engine::Event<IUpgradableEntity&> workerUnlocked;
    Engine::Event<MapId, bool> upgradeAvailable;
};

class KitchenTest : public FloorTest {
protected:
    static constexpr float DISH_SECONDS = 3.0f;

    // Runs once per fixture object; in SetUp it would add the dish again on each rebuild in a test
    // with several cases.
    KitchenTest() { products.AddDish(Dish(OrderProductId::Product0, DISH_SECONDS, {0, 7})); }
    void SetUp() override {
        FloorTest::SetUp();
        orderFactory = std::make_unique<OrderModelFactory>(products, *host, random);
        applianceFactory = std::make_unique<ApplianceModelFactory>(products, *host, analyticsManager);
        orders = std::make_unique<OrderManagerModel>(*orderFactory, *applianceFactory);
        orders->NewStageSetup(0, 1);
        ticketFactory = std::make_unique<OrderTicketModelFactory>(*host);
        queue = std::make_unique<OrderQueueModel>(*ticketFactory, gameSpeed);
        std::vector<const IOrderTicketPivot*> slots;
        for (int i = 0; i < 4; ++i) {
            // places owns the markers and slots only points at them; since each marker is
            // allocated on its own, the pointers stay valid while places grows.
            places.push_back(std::make_unique<Marker>(Engine::Vector3{static_cast<float>(i), 0, 10}));
            slots.push_back(places.back().get());
        }
        queue->SetupSlots(slots);
        table.SetOrderOrigin({0, 0, 0});
    }
    // Works backward from the users to what they use: workshop and manager before the cooks, the
    // cooks before their settings. The workshop may be null, because a test can end without
    // opening the kitchen or drop the workshop itself.
    void TearDown() override {
        // The time scale is global, so a test that paused the game would otherwise stop the clock
        // for the next one.
        Engine::Time::SetTimeScale(1);
        if (workshop)
            workshop->Dispose();
        workshop.reset();
        manager.reset();
        queue.reset();
        for (auto& cook : cooks)
            cook->Dispose();
        cooks.clear();
        entities.workers.clear();
        handlers.clear();
        settings.clear();
        places.clear();
        orders.reset();
        FloorTest::TearDown();
    }
    /// A cook at `level` of a table whose level i cooks with `multipliers[i]`.
    WorkerModel& AddCook(int level, std::vector<float> multipliers = {1, 1, 0.5f}) {
        std::vector<WorkerLevelSettings> levels;
        for (float m : multipliers)
            levels.emplace_back(m, 10, 1, false);
        settings.emplace_back(std::move(levels));
        auto handler = std::make_unique<TestUpgradeHandler>(level, settings.back().MaxLevel());
        // The raw pointer is taken now because ownership of the handler moves into the cook below;
        // it is valid only as long as that cook keeps the handler.
        handlers.push_back(handler.get());
        cooks.push_back(std::make_unique<WorkerModel>(
            settings.back(), *host, Quorvane::TimeProvider::Instance(), std::move(handler)));
        cooks.back()->Initialize();
        entities.workers.push_back(cooks.back().get());
        return *cooks.back();
    }
    /// The kitchen over the cooks made so far; stove i stands at x = 100 + i.
    void Open() {
        manager = std::make_unique<WorkerManagerModel>(std::make_unique<WorkstationModelFactory>(), *orders,
                                                       entities, rush);
        // Attached before the workshop is built and initialised, so cooks announced then get a
        // stove. The count is read before AddWorkstation raises it: the first cook sees 0 and gets
        // x = 100, the second 101.
        manager->OnWorkerCreated().Add([this](IWorkerModel& cook) {
            const float x = 100.0f + static_cast<float>(manager->Workstations().size());
            manager->AddWorkstation({x, 0, 0}, Engine::Quaternion::Identity(), {x, 1, 0});
            cook.SetWorkstation(*manager->Workstations().back());
        });
        workshop = std::make_unique<WorkshopModel>(nullptr, workshopSettings, *queue, *manager);
        workshop->Initialize(MapId::Restaurant1);
    }
    IOrderModel& Incoming() {
        IOrderModel& dish = orders->AddOrder();
        workshop->OrderIncoming(table, dish);
        return dish;
    }
    /// Long enough for a ticket to reach the board and then a stove.
    void ToStove() {
        // The extra 0.1 s means that a dish with a free cook is already cooking, with a little
        // progress made, when this returns.
        Seconds(gameSpeed.MoveTicketToQueueDuration() + WorkshopModel::MOVE_TO_WORKSTATION_DURATION + 0.1f);
    }

    TestProducts products;
    CyclingRandom random;
    TestAnalyticsManager analyticsManager;
    TestGameSpeed gameSpeed;
    Rush rush;
    TestEntities entities;
    WorkshopSettings workshopSettings;
    // A deque does not move its elements when one is added at the end, so a reference to an
    // earlier cook's settings stays valid.
    std::deque<WorkerSettings> settings;
    std::vector<TestUpgradeHandler*> handlers;
    std::vector<std::unique_ptr<WorkerModel>> cooks;
    std::vector<std::unique_ptr<Marker>> places;
    TableModel table{0, gameSpeed};
    // Members are destroyed in reverse order, so from here down each model is declared after the
    // ones it is built from.
    std::unique_ptr<OrderModelFactory> orderFactory;
    std::unique_ptr<ApplianceModelFactory> applianceFactory;
    std::unique_ptr<OrderManagerModel> orders;
    std::unique_ptr<OrderTicketModelFactory> ticketFactory;
    std::unique_ptr<OrderQueueModel> queue;
    std::unique_ptr<WorkerManagerModel> manager;
    std::unique_ptr<WorkshopModel> workshop;
};

}  // namespace KitchenTesting
