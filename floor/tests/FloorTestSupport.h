/*
 * Lets floor models run with navigation, settings and analytics that a test controls. The customer
 * factory joins a CustomerModel to a test mover, mesh and path: the mesh fills the path with
 * corners, the mover stores the path and its callback, and the walk stays open until the test
 * calls Arrive. The fixture resets the engine around each test and moves time on by stepping
 * frames. Many doubles keep their records or inputs in public fields, so tests can read or change
 * them directly.
 */
#pragma once

// Small doubles of the floor's neighbours and a fixture with a stepped engine clock and a routine host.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/analytics/IAnalytics.h"
#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestSupport.h"
#include "floor/customers/CustomerAnimationModel.h"
#include "floor/customers/CustomerModel.h"
#include "floor/customers/ICustomerModelFactory.h"
#include "floor/orders/IOrderProductManagerModel.h"
#include "floor/orders/OrderProductModel.h"
#include "foundation/core/ObservablePose.h"
#include "foundation/json/Json.h"
#include "foundation/providers/IRandomProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "persistence/remote_config/interfaces/restaurant/IFastServiceSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IGameSpeedSettings.h"

namespace FloorTesting {

/// A JSON file of the game's resources, by its path under the resources folder.
inline Quorvane::Json::Value ReadResource(const std::string& path) {
    // The folder comes from a macro that must be defined where this header is compiled; the path
    // is added after a slash, so it should be relative.
    std::ifstream file(std::string(VELMORA_RESOURCES_DIR) + "/" + path);
    return Quorvane::Json::Value::parse(file);
}

// Adds nothing to its base; it gives the fixture a concrete component type to attach to a game
// object.
class Host : public CoroutineRunnerBehaviour {};

/// Draws 0, 1, 2 … in turn, wrapped to each range.
class CyclingRandom final : public Quorvane::IRandomProvider {
public:
    float Value() override { return 0; }
    // The upper bound is excluded. Four calls of Range(2, 5) on a fresh object give 2, 3, 4 and 2.
    // An empty or reversed range returns a and leaves the counter alone. The counter is shared by
    // all ranges, so Range(0, 3) followed by Range(0, 2) gives 0 and then 1.
    int Range(int a, int b) override { return b <= a ? a : a + (next++ % (b - a)); }
    float Range(float a, float) override { return a; }
    Engine::Vector3 Range(const Engine::Vector3& a, const Engine::Vector3&) override { return a; }

private:
    int next = 0;
};

/// Levels between 0 and the settings' highest; upgrades are free.
class TestUpgradeHandler final : public IEntityUpgradeHandler {
public:
    TestUpgradeHandler(int level, int maxLevel) : level(level), maxLevel(maxLevel) {}
    void Initialize() override {}
    int Level() const override { return level; }
    int MaxLevel() const override { return maxLevel; }
    int UpgradeSCCost() const override { return 0; }
    int UpgradeHCCost() const override { return 0; }
    bool CanUpgrade() const override { return level < maxLevel; }
    bool IsRewardAdAvailable() const override { return false; }
    UpgradableEntityType Type() const override { return UpgradableEntityType::OrderProduct; }
    // Refuses at the highest level without raising an event; below it, the kind of payment makes
    // no difference.
    bool Upgrade(UpgradableEntityRewardType) override {
        if (!CanUpgrade())
            return false;
        UpgradeLevel();
        return true;
    }
    bool CanUpgradeUsing(UpgradableEntityRewardType) const override { return CanUpgrade(); }
    // Stores the level before raising the event, so a listener that asks Level() already gets the
    // new value. The target is taken as given, without a check against the highest level, and the
    // upgrade event is not raised.
    void SetLevel(int targetLevel) override {
        const int previous = level;
        level = targetLevel;
        levelChange.Invoke(previous, level);
    }
    // Listeners hear of the level change first and of the upgrade second.
    void UpgradeLevel() override {
        SetLevel(level + 1);
        upgrade.Invoke();
    }
    Engine::Event<int, int>& OnLevelChange() override { return levelChange; }
    Engine::Event<>& OnUpgrade() override { return upgrade; }

private:
    int level;
    int maxLevel;
    Engine::Event<int, int> levelChange;
    Engine::Event<> upgrade;
};

/// Dish settings whose level i pays `rewards[i]`.
inline OrderProductSettings Dish(OrderProductId id, float prepare, std::vector<int> rewards,
                                 float burn = 10) {
    std::vector<OrderProductLevelSettings> levels;
    for (int reward : rewards)
        levels.emplace_back(reward, 0, 0, false);
    return OrderProductSettings(id, OrderProductVisualId::TSteak, prepare, 0, burn, std::move(levels));
}

/// The map's products, made over settings the list keeps.
class TestProducts final : public IOrderProductManagerModel {
public:
    /// A dish at `level` of the settings.
    IOrderProductModel& AddDish(OrderProductSettings settings, int level = 1) {
        return Add(products, std::make_unique<OrderProductSettings>(std::move(settings)), level);
    }
    IOrderProductModel& AddAppliance(OrderProductId id, int reward = 3) {
        auto settings = std::make_unique<ApplianceProductSettings>(
            id, OrderProductVisualId::Coffee,
            std::vector<OrderProductLevelSettings>{{0, 0, 0, false}, {reward, 0, 0, false}});
        return Add(appliances, std::move(settings), 1);
    }
    const std::vector<IOrderProductModel*>& Products() const override { return products; }
    const std::vector<IOrderProductModel*>& Appliances() const override { return appliances; }
    void Initialize(MapId) override {}

private:
    IOrderProductModel& Add(std::vector<IOrderProductModel*>& list,
                            std::unique_ptr<IOrderProductSettings> settings, int level) {
        // Read while the settings pointer is still held here; it is moved away at the end.
        const int maxLevel = settings->MaxLevel();
        auto model = std::make_unique<OrderProductModel>(
            *settings, std::make_unique<TestUpgradeHandler>(level, maxLevel));
        list.push_back(model.get());
        owned.push_back(std::move(model));
        // Moving the pointer leaves the settings object at its address, so the model made over it
        // stays good.
        keptSettings.push_back(std::move(settings));
        return *list.back();
    }

    // Declared before the models so that it is destroyed after them, as members go in reverse
    // order; swapping the two would end the settings first.
    std::vector<std::unique_ptr<IOrderProductSettings>> keptSettings;
    std::vector<std::unique_ptr<IOrderProductModel>> owned;
    // Plain pointers to models held in owned, split by kind; both lists keep the order in which
    // things were added.
    std::vector<IOrderProductModel*> products;
    std::vector<IOrderProductModel*> appliances;
};

/// Keeps every event as its name and parameters.
class TestAnalyticsManager final : public Testing::AnalyticsManagerDouble {
public:
    struct Sent {
        std::string name;
        std::map<std::string, std::string> parameters;
    };
    void CustomerPlaced(bool matched, int groupId) override {
        events.push_back({"customer_placed",
                          {{"matched", matched ? "true" : "false"}, {"group_id", std::to_string(groupId)}}});
    }
    void TakeOrder(int groupId) override {
        events.push_back({"order_taken", {{"group_id", std::to_string(groupId)}}});
    }
    void DishDelivered(int groupId) override {
        events.push_back({"dish_delivered", {{"group_id", std::to_string(groupId)}}});
    }
    void CustomerLeft(const std::string& state, int groupSize) override {
        // Translates the state's name into the reported type: "Queue" with a group of 2 is kept as
        // customer_left with type line and group_size 2.
        static const std::map<std::string, std::string> types{
            {"Queue", "line"}, {"OrderAvailable", "order"}, {"WaitingOrder", "dish"}, {"Eating", "eating"}};
        auto type = types.find(state);
        // States outside the table leave no event, so a test sees nothing for them.
        if (type == types.end())
            return;
        events.push_back(
            {"customer_left", {{"type", type->second}, {"group_size", std::to_string(groupSize)}}});
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events)
            names.push_back(e.name);
        return names;
    }
    // In the order sent; Names() gives the same order without the parameters, which makes a
    // sequence easy to compare.
    std::vector<Sent> events;
};

class TestAnalytics final : public IAnalytics {
public:
    std::chrono::system_clock::time_point FirstPlayTimeUtc() const override { return {}; }
    std::int64_t TotalTimePlayed() const override { return 0; }
    std::int64_t SessionTimePlayed() const override { return 0; }
    int IAPBought() const override { return 0; }
    int TotalAdsWatched() const override { return 0; }
    int TotalOrdersDelivered() const override { return delivered; }
    void OnOrderDelivered() override { ++delivered; }
    void UpdateTotalPlayTime(std::int64_t) override {}
    void UpdateSessionTime(std::int64_t) override {}
    void ResetSessionTime() override {}
    // Public so that a test can set a starting count as well as read it.
    int delivered = 0;
};

class TestFastServiceSettings final : public IFastServiceSettings {
public:
    Engine::Event<>& OnUpdate() override { return update; }
    SettingsRef<std::vector<ThresholdSettings>> Thresholds() const override {
        // Each call wraps a fresh copy, so a change to the public field shows in the next call and
        // leaves results handed out earlier as they were.
        return std::make_shared<std::vector<ThresholdSettings>>(thresholds);
    }
    SettingsRef<DishServeBonusSettings> ServeBonus() const override {
        return std::make_shared<DishServeBonusSettings>(serveBonus);
    }
    float MaximumSurplusTime() const override { return 0.5f; }
    std::vector<float> GetThresholdsValues() const override {
        // Built from the same public list on each call and in its order, so it follows changes
        // made by a test.
        std::vector<float> values;
        for (const auto& t : thresholds)
            values.push_back(t.Value());
        return values;
    }
    std::vector<ThresholdSettings> thresholds{{ServiceQuality::Wonderful, 1.0f, 1.5f},
                                              {ServiceQuality::Great, 0.6f, 1.25f},
                                              {ServiceQuality::Good, 0.3f, 1.1f},
                                              {ServiceQuality::Ok, 0.0f, 1.0f}};
    DishServeBonusSettings serveBonus{0.15f, true};

private:
    // Nothing in this class raises it; a test that changes the settings and wants listeners told
    // has to invoke it through OnUpdate().
    Engine::Event<> update;
};

/// Dishes reach a table in 0.1 s.
class TestGameSpeedSettings final : public IGameSpeedSettings {
public:
    Engine::Event<>& OnUpdate() override { return update; }
    float MoveOrderToCounterDuration() const override { return 0.2f; }
    float MoveOrderToTableDuration() const override { return 0.1f; }
    float CustomerMoveSpeed() const override { return 6; }
    float WaiterMoveSpeed() const override { return 8; }
    float MoveTicketToQueueDuration() const override { return 0.3f; }

private:
    Engine::Event<> update;
};

/// A mover that walks only when told: Arrive() ends the path it was given; turns are instant.
class TestMover final : public IAgentMover {
public:
    Engine::Event<Engine::Vector3>& OnPositionChange() override { return pose.OnPositionChange(); }
    Engine::Event<Engine::Quaternion>& OnRotationChange() override { return pose.OnRotationChange(); }
    Engine::Event<>& OnPauseEnd() override { return pauseEnd; }
    Engine::Event<float>& OnMoveSpeedMultiplierChange() override { return multiplierChange; }
    NavPathStatus PathStatus() const override { return lastPath.Status; }
    Engine::Vector3 Position() const override { return pose.Position(); }
    void SetPosition(Engine::Vector3 value) override { pose.SetPosition(value); }
    Engine::Quaternion Rotation() const override { return pose.Rotation(); }
    void SetRotation(Engine::Quaternion value) override { pose.SetRotation(value); }
    float MoveSpeed() const override { return 6; }
    float RotationSpeed() const override { return 4; }
    float MoveSpeedMultiplier() const override { return 1; }
    void SetMoveSpeedMultiplier(float) override {}
    bool Paused() const override { return false; }
    bool Enabled() const override { return enabled; }
    void Disable() override { enabled = false; }
    void Enable() override { enabled = true; }
    void Pause(float) override {}
    void SetPositionAndClearPath(Engine::Vector3 value) override { SetPosition(value); }
    // Keeps only the callback. The corners stay as the last AgentPath left them, and Arrive uses
    // those.
    void SetPath(const std::vector<Engine::Vector3>&, std::function<void()> callback) override {
        arrival = std::move(callback);
    }
    // Nothing moves yet, and the mover is not enabled here; the position changes when Arrive runs.
    void SetPath(const AgentPath& path, std::function<void()> callback) override {
        lastPath = path;
        corners.assign(path.begin(), path.end());
        arrival = std::move(callback);
    }
    void Unpause() override {}
    void Move() override {}
    // The rotation is set first, and the callback runs before this call returns, so the caller
    // must be ready for it at once.
    void SmoothRotate(Engine::Quaternion target, std::function<void()> callback) override {
        SetRotation(target);
        if (callback)
            callback();
    }
    void Dispose() override { enabled = false; }
    /// Puts the mover at its last corner and calls the arrival.
    void Arrive() {
        // A mover that was never given corners stays where it is.
        if (!corners.empty())
            SetPosition(corners.back());
        // Switched off before the callback, so a callback that enables the mover for its next walk
        // is not undone.
        enabled = false;
        // Works on a copy because the callback may set a new path, which replaces the stored
        // function while it is still running. The stored one is not cleared, so a second Arrive
        // without a new path calls it again.
        auto callback = arrival;
        if (callback)
            callback();
    }

    AgentPath lastPath;
    std::vector<Engine::Vector3> corners;

private:
    ObservablePose pose;
    bool enabled = false;
    std::function<void()> arrival;
    Engine::Event<> pauseEnd;
    Engine::Event<float> multiplierChange;
};

/// A path object that holds whatever corners the mesh gives it.
class TestPath final : public INavMeshPath {
public:
    Engine::NavMeshPath& Path() override { return engine; }
    std::vector<Engine::Vector3> Corners() const override { return corners; }
    void SetCorners(const std::vector<Engine::Vector3>&) override {}
    NavPathStatus Status() const override { return status; }
    void SetStatus(NavPathStatus) override {}
    void ClearCorners() override { corners.clear(); }
    // Copies as many corners as fit and returns that number: three corners into room for two gives
    // the first two and returns 2.
    int GetCornersNonAlloc(std::span<Engine::Vector3> results) const override {
        const size_t n = std::min(results.size(), corners.size());
        std::copy_n(corners.begin(), n, results.begin());
        return static_cast<int>(n);
    }
    Engine::NavMeshPath engine;
    std::vector<Engine::Vector3> corners;
    NavPathStatus status = NavPathStatus::Complete;
};

/// An open floor: the path is the straight line, or `cornerCount` corners spread along it.
class TestNavMesh final : public INavMesh {
public:
    int AllAreas() const override { return -1; }
    bool CalculatePath(Engine::Vector3 from, Engine::Vector3 to, int, INavMeshPath& path) override {
        // The cast is unchecked, so this mesh must be used with TestPath objects, which is what
        // TestCustomerFactory pairs it with.
        auto& test = static_cast<TestPath&>(path);
        test.corners.clear();
        // At least two corners, the start and the end, which also keeps the division below from
        // being by zero. With cornerCount 3, a path from x 0 to x 4 has corners at 0, 2 and 4.
        const int count = std::max(cornerCount, 2);
        for (int i = 0; i < count; ++i)
            test.corners.push_back(
                Engine::Vector3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(count - 1)));
        test.status = NavPathStatus::Complete;
        return true;
    }
    /// The mesh lies at height 0.
    bool SamplePosition(Engine::Vector3 source, Engine::NavMeshHit& hit, float, int) override {
        // Every point counts as on the mesh; x and z are kept and the height becomes 0.
        hit.position = {source.x, 0, source.z};
        hit.hit = true;
        return true;
    }
    int cornerCount = 2;
};

/// Customers on TestMover; the movers stay reachable for the test.
class TestCustomerFactory final : public ICustomerModelFactory {
public:
    std::unique_ptr<ICustomerModel> Create(int index) override {
        auto mover = std::make_unique<TestMover>();
        // The pointer is noted before ownership passes to the customer, so it is usable only while
        // that customer lives. Movers are listed in creation order, so movers[0] belongs to the
        // first customer.
        movers.push_back(mover.get());
        return std::make_unique<CustomerModel>(std::move(mover), navMesh, std::make_unique<TestPath>(),
                                               std::make_unique<CustomerAnimationModel>(index));
    }
    /// Ends every walk under way.
    void ArriveAll() {
        // Loops over a copy, since an arrival callback may create customers and so grow the list;
        // movers added that way are not ended in this round.
        auto all = movers;
        for (TestMover* mover : all)
            mover->Arrive();
    }
    TestNavMesh navMesh;
    std::vector<TestMover*> movers;
};

class TestSlot final : public ICustomerSlot {
public:
    explicit TestSlot(Engine::Vector3 position = {}) : position(position) {}
    Engine::Vector3 Position() const override { return position; }
    Engine::Quaternion Rotation() const override { return Engine::Quaternion::Identity(); }
    void SetActive(bool) override {}
    // Public, so a test can shift the slot after handing it out; the next Position() call returns
    // the new place.
    Engine::Vector3 position;
};

/// A headless engine with a routine host; each frame is 1/60 s.
class FloorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test may have left, before headless mode is set and the host is
        // created.
        Engine::Runtime::Reset();
        Engine::Runtime::SetHeadless(true);
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override { Engine::Runtime::Reset(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::Runtime::Step();
    }
    /// Steps frames for about `seconds` of game time.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Null until SetUp has run; the component belongs to its game object and is not deleted here.
    Host* host = nullptr;
};

}  // namespace FloorTesting
