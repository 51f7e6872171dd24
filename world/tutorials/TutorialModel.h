#pragma once

#include <memory>
#include <string>

#include "common/options/IGameSettingsModel.h"
#include "common/stage/IStageManagerModel.h"
#include "engine/core/Routine.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "monetization/consent/IAppTrackingTransparencyModel.h"
#include "persistence/remote_config/interfaces/progress/ITutorialSettings.h"
#include "world/ITutorialModel.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/tutorials/IPrivacyNotice.h"
#include "world/tutorials/ITutorialData.h"

class ICoroutineRunner;

/// The tutorial steps of the configuration and their saved flags. It starts the configured step of a
/// stage when its objective banner hides and those of the saga map when it starts to open or has
/// played its post-stage animations; on a save whose first step is open it starts the first stage.
class TutorialModel final : public ITutorialModel {
public:
    static constexpr const char* UPGRADE_STEP_NAME = "Upgrades";
    static constexpr TutorialStepType UPGRADE_STEP_TYPE = TutorialStepType::SagaMapFinishAnimations;
    static constexpr const char* RESTAURANT_LEVEL_STEP_NAME = "RestaurantLevel";
    static constexpr TutorialStepType RESTAURANT_LEVEL_STEP_TYPE = TutorialStepType::SagaMapStartOpen;
    /// How long the privacy notice stays over the first stage once it has started, in real seconds.
    static constexpr float PRIVACY_NOTICE_READING_SECONDS = 8.0f;

    /// Everything given must outlive the model; `runner` hosts the first-launch wait, during which
    /// `privacyNotice` is shown.
    TutorialModel(std::unique_ptr<ITutorialData> data, const ITutorialSettings& settings,
                  ICoroutineRunner* runner, IStageManagerModel& stageManager, ISagaMapManager& sagaMapManager,
                  IAppTrackingTransparencyModel& appTrackingTransparency, IGameSettingsModel& gameSettings,
                  IPrivacyNotice& privacyNotice);
    ~TutorialModel() override;
    TutorialModel(const TutorialModel&) = delete;
    TutorialModel& operator=(const TutorialModel&) = delete;

    std::string FirstStep() const override;
    bool HasAnyTutorialStarted() const override { return hasAnyTutorialStarted; }
    Engine::Event<const TutorialStepSettings&>& OnTutorialStarted() override { return tutorialStarted; }
    Engine::Event<>& OnTutorialEnded() override { return tutorialEnded; }
    Engine::Event<>& OnTutorialInterrupted() override { return tutorialInterrupted; }
    void CompleteStep(const std::string& step) override;
    void AbandonStep() override;
    bool IsFirstStageTutorialCompleted() const override { return IsStepCompleted(FirstStep()); }
    bool IsStepCompleted(const std::string& step) const override;
    bool TryGetSettings(int stageId, TutorialStepType type, TutorialStepSettings& settings) const override;
    bool ShouldLockUpgradeButtons() const override;
    bool ShouldHideRestaurantProgression() const override;
    void Initialize() override;
    void Dispose() override;

    /// The saved steps, for the debug operations.
    ITutorialData& Data() const { return *data; }

private:
    void HandleStageHideObjective();
    void HandleSagaMapStartOpen();
    void HandleSagaMapFinishAnimations();
    void HandleStageExited();
    void HandleStageStopped();
    void TryStartTutorial(int stageId, TutorialStepType type);
    void StartFirstTutorial();
    Engine::Routine FirstLaunch();
    TutorialStepData* TryGetStep(const std::string& step) const;
    /// Sets the step's saved flag, adding the step to the saved list when it has no entry.
    void MarkCompleted(const std::string& step);
    bool IsStageLowerThanStepStage(const std::string& stepName, TutorialStepType stepType) const;
    void FinishRunningStep();

    std::unique_ptr<ITutorialData> data;
    const ITutorialSettings& settings;
    UniqueCoroutine routine;
    IStageManagerModel& stageManager;
    ISagaMapManager& sagaMapManager;
    IAppTrackingTransparencyModel& appTrackingTransparency;
    IGameSettingsModel& gameSettings;
    IPrivacyNotice& privacyNotice;
    Engine::Event<const TutorialStepSettings&> tutorialStarted;
    Engine::Event<> tutorialEnded;
    Engine::Event<> tutorialInterrupted;
    bool hasAnyTutorialStarted = false;
    bool disposed = false;
};
