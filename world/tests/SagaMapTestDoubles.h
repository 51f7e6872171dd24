/*
 * Stands in for the restaurant progress widget and for the progression model, so map code can be
 * tested without their real counterparts. The widget double writes the calls that matter into a
 * journal owned by the test, in the order they arrive, and lends out whatever anchors the test
 * puts into it. The progression double builds real stage and restaurant models but leaves the
 * rules to the test: it reports the numbers the test sets and counts unlock requests without
 * acting on them.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "service/stage/StageModelFactory.h"
#include "ui/shell/ToastModel.h"
#include "world/restaurants/IRestaurantManagerModel.h"
#include "world/restaurants/IRestaurantManagerUIController.h"
#include "world/restaurants/RestaurantModel.h"

namespace SagaMapTesting {

/// The progress widget's controller as the map's sequence and tracker use it: it notes its calls in the
/// journal and lends the anchors it is given.
class WidgetDouble final : public IRestaurantManagerUIController {
public:
    // Keeps a reference, so the journal must outlive the double; other doubles may write to the
    // same one.
    explicit WidgetDouble(std::vector<std::string>& journal) : journal(journal) {}
    bool ShouldHideProgression() const override { return hidden; }
    const std::vector<RestaurantTransforms*>& Pivots() const override { return pivots; }
    void Initialize() override {}
    void CompleteUnlock() override { journal.emplace_back("widget unlock completed"); }
    void UpdateDisplayedRestaurant() override { journal.emplace_back("widget shows the next restaurant"); }
    Engine::Routine PlayStageParticles(int amount, Engine::Vector3 origin) override {
        // Adding half a unit away from zero before the cast rounds to the nearest whole number:
        // 20.0 stays 20 and -1.6 becomes -2.
        journal.push_back("stars " + std::to_string(amount) + " from @" +
                          std::to_string(static_cast<int>(origin.z + (origin.z < 0 ? -0.5f : 0.5f))));
        co_yield nullptr;
    }
    void UpdateActiveMap(IMapModel&) override {}
    void EnableUIInteraction() override { journal.emplace_back("buttons on"); }
    void DisableUIInteraction() override { journal.emplace_back("buttons off"); }
    IRestaurantUIController& GetRestaurantUIController(int) const override {
        throw std::logic_error("no buttons here");
    }
    void LockUI() override {}
    void UnlockUI() override {}
    void Dispose() override {}

    // Set by a test to make the widget report the progression as hidden.
    bool hidden = false;
    std::vector<RestaurantTransforms*> pivots;

private:
    std::vector<std::string>& journal;
};

/// Restaurants with the given goals over real stage and restaurant models, each starting at its own stage;
/// the test sets the pool and which one is next, and the unlock requests are counted.
class ProgressionDouble final : public IRestaurantManagerModel {
public:
    // The list of stage data gets its full size at once, so its elements do not move while the
    // loop creates models from them.
    explicit ProgressionDouble(const std::vector<std::vector<int>>& goals) : data(goals.size()) {
        // All stages share these settings and differ only by their data.
        auto stage = std::make_shared<StageSettings>(0, StageGoalSettings(StageGoalType::ServeCustomer, {1}),
                                                     StageConstraintSettings(0, 5), 0, 1, 0,
                                                     std::vector<TableStageSettings>{});
        for (std::size_t id = 0; id < goals.size(); ++id) {
            data[id] = StageData(static_cast<int>(id));
            settings.push_back(std::make_unique<RestaurantSettings>(static_cast<int>(id),
                                                                    static_cast<int>(id), 0, goals[id]));
            stages.push_back(StageModelFactory().Create(data[id], stage));
            // Built from objects held by pointer, whose addresses stay the same while the vectors
            // grow.
            restaurants.push_back(std::make_unique<RestaurantModel>(*settings.back(), *stages.back(), toast));
            restaurants.back()->Initialize(0, false);
            list.push_back(restaurants.back().get());
        }
    }
    const std::vector<IRestaurantModel*>& Restaurants() const override { return list; }
    // With next at 0 this is -1: no restaurant is unlocked yet.
    int HighestUnlockedRestaurant() const override { return next - 1; }
    int RemainingStars() const override { return pool; }
    bool ShouldHideProgression() const override { return false; }
    Engine::Event<IRestaurantModel*>& OnRestaurantAdded() override { return added; }
    Engine::Event<IRestaurantModel*>& OnLockedRestaurantSelected() override { return selected; }
    // The three events without an argument are one object, so raising one would reach the
    // listeners of all three.
    Engine::Event<>& OnStarsAcquired() override { return plain; }
    Engine::Event<>& OnHighestUnlockedRestaurantIncreased() override { return plain; }
    Engine::Event<>& OnRestaurantUnlocked() override { return plain; }
    Engine::Event<bool>& OnLockUpdate() override { return lockUpdate; }
    void Initialize() override {}
    // Neither next nor the pool changes, so a test that wants the following restaurant must set
    // next itself.
    void UnlockNextRestaurant() override { ++unlocks; }
    void UpdateNextRestaurant() override {}
    int GetNextRestaurantIndex() const override { return next; }
    void UpdateActiveUpgradeManager(IUpgradeManagerModel&) override {}
    void DisplayNextUnlockableRestaurant() override {}
    void SetMaxUpgradesRestaurant(int) override {}
    bool IsValidMapId(MapId) const override { return true; }
    SettingsRef<IRestaurantSettings> GetRestaurantSettings(int) const override { return {}; }
    void Dispose() override {}

    // An id out of range throws, and so does a negative one, which the cast turns into a huge
    // index.
    IRestaurantModel& Restaurant(int id) { return *list.at(static_cast<std::size_t>(id)); }

    int next = 0;
    int pool = 0;
    int unlocks = 0;
    Engine::Event<IRestaurantModel*> selected;

private:
    // The order matters: members are destroyed from the bottom up, so the restaurants go before
    // the stages, toast and settings they were built from.
    std::vector<StageData> data;
    std::vector<std::unique_ptr<RestaurantSettings>> settings;
    ToastModel toast;
    std::vector<std::unique_ptr<IStageModel>> stages;
    std::vector<std::unique_ptr<RestaurantModel>> restaurants;
    std::vector<IRestaurantModel*> list;
    Engine::Event<IRestaurantModel*> added;
    Engine::Event<> plain;
    Engine::Event<bool> lockUpdate;
};

}  // namespace SagaMapTesting
