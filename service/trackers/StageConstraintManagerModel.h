#pragma once

#include <memory>
#include <vector>

#include "service/trackers/IStageConstraintManagerModel.h"
#include "service/trackers/IStageConstraintTrackerFactory.h"

/// Runs the stage's limit through one tracker at a time, made by the factory, and passes on its events.
class StageConstraintManagerModel final : public IStageConstraintManagerModel {
public:
    explicit StageConstraintManagerModel(
        std::unique_ptr<IStageConstraintTrackerFactory> constraintTrackerFactory);
    ~StageConstraintManagerModel() override;
    StageConstraintManagerModel(const StageConstraintManagerModel&) = delete;
    StageConstraintManagerModel& operator=(const StageConstraintManagerModel&) = delete;

    /// The groups a continued stage allows: the ceiling of the groups spawned times the share, where a
    /// product a rounding error above a whole number counts as that number.
    static int ContinuedCustomerCount(int customersSpawned, float spawnPercent);

    int ConstraintProgress() const override;
    StageConstraintType ActiveConstraintType() const override { return constraintType; }
    Engine::Event<>& OnConstraintProgress() override { return constraintProgress; }
    Engine::Event<>& OnConstraintFinished() override { return constraintFinished; }
    Engine::Event<>& OnCustomersFinished() override { return customersFinished; }
    void ContinueStage(int customersToSpawn, StageConstraintType constrain) override;
    void LoadStage(const IStageConstraintSettings& settings) override;
    void StartTracking() override;
    void StopTracking() override;
    void Dispose() override;

private:
    void StartNewTracker();
    void AddTrackerListeners();
    void RemoveTrackerListeners();
    void HandleConstraintProgress();
    void HandleConstraintFinished();
    void HandleCustomersFinished();
    void Forward(Engine::Event<>& event);

    Engine::Event<> constraintProgress;
    Engine::Event<> constraintFinished;
    Engine::Event<> customersFinished;
    std::unique_ptr<IStageConstraintTrackerFactory> constraintTrackerFactory;
    std::unique_ptr<IStageConstraintTracker> activeTracker;
    // Trackers dropped while one of their events was being passed on: the tracker is still inside its
    // own code, so it is freed at the next tracker change or disposal instead.
    std::vector<std::unique_ptr<IStageConstraintTracker>> droppedTrackers;
    int forwarding = 0;
    StageConstraintType constraintType = StageConstraintType::CustomersSpawned;
    int clientAmount = 0;
    int stageTime = 0;
};
