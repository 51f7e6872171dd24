/*
 * Joins the saga map's model and view into a path of stage controllers, and gathers their events
 * into one place. Listeners subscribe here once instead of once per stage, so stages added later
 * are heard without further work. The controller owns the stage controllers and the restaurant
 * manager's controller, while the model, view, stage manager and sound effects are held by
 * reference and must outlive it. Initialize comes before use, and UpdateFog can be called again
 * whenever restaurant progress moves the fog.
 */
#pragma once

#include <memory>
#include <vector>

#include "persistence/remote_config/interfaces/SettingsRef.h"
#include "persistence/remote_config/records/RestaurantManagerSettings.h"
#include "world/saga_map/ISagaMapController.h"

class IRestaurantManagerController;
class ISagaMapModel;
class ISagaMapView;
class ISoundEffectsModel;
class IStageManagerModel;

/// The saga map's path: one node per stage, the buildings, the fog and the last cloud.
class SagaMapController final : public ISagaMapController {
public:
    static constexpr float LAST_CLOUD_OFFSET = 0.5f;
    // Added to the cut stage's z, while BOUNDS_OFFSET is subtracted from it, so the fog ends up 17
    // units of z from the safe top.
    static constexpr float CLOUD_OFFSET = 2.0f;
    static constexpr float BOUNDS_OFFSET = 15.0f;

    SagaMapController(ISagaMapModel& model, ISagaMapView& view, IStageManagerModel& stageManager,
                      SettingsRef<std::vector<RestaurantSettings>> restaurants, ISoundEffectsModel& sfx);
    ~SagaMapController() override;
    SagaMapController(const SagaMapController&) = delete;
    SagaMapController& operator=(const SagaMapController&) = delete;

    Engine::Event<ISagaStageController*>& OnStageProgressChange() override { return stageProgressChange; }
    Engine::Event<ISagaStageController*, int>& OnStageStarsAcquired() override { return stageStarsAcquired; }
    Engine::Event<ISagaStageController*>& OnRestaurantStageUnlocked() override {
        return restaurantStageUnlocked;
    }
    Engine::Event<IRestaurantController*>& OnRestaurantLevelChange() override {
        return restaurantLevelChange;
    }
    void Initialize() override;
    // Reads the highest unlocked restaurant afresh on each call, so it can run after an unlock; it
    // does nothing while the view has no stages.
    void UpdateFog() override;
    void Dispose() override;
    /// The nodes' controllers, by stage id.
    const std::vector<std::unique_ptr<ISagaStageController>>& Stages() const { return stages; }

private:
    void AddMissingStages();
    void InitializeControllers();
    void UpdateLastStageCloud();
    // The z of the node at this index in the view; throws when there is none.
    float StageZ(int index) const;
    // The relays forward the sender unchanged, so listeners can tell which stage or restaurant
    // raised the event.
    void RelayProgress(ISagaStageController* stage) { stageProgressChange.Invoke(stage); }
    void RelayStars(ISagaStageController* stage, int difference) {
        stageStarsAcquired.Invoke(stage, difference);
    }
    void RelayRestaurantUnlocked(ISagaStageController* stage) { restaurantStageUnlocked.Invoke(stage); }
    void RelayLevelChange(IRestaurantController* restaurant) { restaurantLevelChange.Invoke(restaurant); }

    // Declared before the controllers, so these events are destroyed after them.
    Engine::Event<ISagaStageController*> stageProgressChange;
    Engine::Event<ISagaStageController*, int> stageStarsAcquired;
    Engine::Event<ISagaStageController*> restaurantStageUnlocked;
    Engine::Event<IRestaurantController*> restaurantLevelChange;
    ISagaMapModel& model;
    ISagaMapView& view;
    // Indexed like the stage manager's models; its size marks where AddMissingStages resumes.
    std::vector<std::unique_ptr<ISagaStageController>> stages;
    std::unique_ptr<IRestaurantManagerController> restaurantManager;
    SettingsRef<std::vector<RestaurantSettings>> restaurants;
    IStageManagerModel& stageManager;
    ISoundEffectsModel& sfx;
    // True while the level relay is attached, so it is added once and removed only if it was
    // added.
    bool relaying = false;
};
