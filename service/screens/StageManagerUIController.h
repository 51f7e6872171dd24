#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/stage/StageStartType.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/data/LocalizedText.h"
#include "foundation/lazy/ILazy.h"
#include "service/screens/IStageManagerUIController.h"
#include "service/screens/IStageManagerUIView.h"

class ClutchAdController;
class DoubleRewardController;
class FadeToBlackSceneTransition;
class IClutchAdModel;
class ICloseable;
class IDoubleRewardModel;
class IEnergySettings;
class IMapUIView;
class IStageManagerMapModel;
class IUpgradeManagerModel;
class StageObjectiveUIController;
class StageResultPopup;
class StageTimesUpPopup;

/// Routes the stage manager's events to the stage screens: opens and fills the pre-stage popup, starts
/// the stage from its play button, shows the times-up and result popups at the end and leads back to
/// the saga map through the black fade. One per session; `UpdateActiveMap` rebinds it to the screens
/// of each map that becomes active.
class StageManagerUIController final : public IStageManagerUIController {
public:
    using LazyView = Quorvane::Lazy::ILazy<IStageManagerUIView>;

    /// Stores its inputs and follows the model and `lockUpdate` (raised when the saga map opens, with
    /// whether the upgrade buttons are to be locked); the view is not touched. The offers may be null
    /// while the session has none.
    StageManagerUIController(IStageManagerMapModel& model, std::shared_ptr<LazyView> uiView,
                             const IEnergySettings& energySettings,
                             FadeToBlackSceneTransition& fadeToBlackSceneTransition,
                             Engine::Event<bool>& lockUpdate, IDoubleRewardModel* doubleRewardModel,
                             IClutchAdModel* clutchAdModel);
    ~StageManagerUIController() override;
    StageManagerUIController(const StageManagerUIController&) = delete;
    StageManagerUIController& operator=(const StageManagerUIController&) = delete;

    /// Rebinds to the screens of the map that became active (its objective banner, result popup with
    /// its offers, times-up popup) and to its upgrade menu.
    void UpdateActiveMap(IMapUIView& mapUI, IUpgradeManagerModel& upgradeManager);
    /// Removes every listener it added; once only.
    void Dispose() override;

    /// The pre-stage popup, made on first use.
    LazyView& View() const { return *uiView; }

private:
    void HandleOpen(bool animate);
    void HandleClose();
    void HandleShowResults();
    void HandleTryStartStage(StageStartType type);
    void HandleTimesUp();
    void HandleStageContinued();
    void HandleLockUpdate(bool shouldLock);
    void HandleUpgradeClick();
    void HandlePlayClick();
    void HandleViewClosed(ICloseable* closed);
    void HandleAdvanceToNextStatus();
    void HandleGoalFillEnded();
    void HandleTimesUpAnimationFinished();
    void HandleBackToSagaMap();
    void SyncUpgradeButton();
    void UnbindPopups();
    void DisposeMapControllers();

    IStageManagerMapModel& model;
    std::shared_ptr<LazyView> uiView;
    const IEnergySettings& energySettings;
    FadeToBlackSceneTransition& fadeToBlackSceneTransition;
    Engine::Event<bool>& lockUpdate;
    IDoubleRewardModel* doubleRewardModel;
    IClutchAdModel* clutchAdModel;
    IUpgradeManagerModel* activeUpgradeManager = nullptr;
    // The popups go with the map's scene, which may be unloaded before the next map is bound.
    Engine::Weak<StageResultPopup> stageResultPopup;
    std::unique_ptr<DoubleRewardController> doubleRewardController;
    std::unique_ptr<StageObjectiveUIController> objectiveUIController;
    std::unique_ptr<ClutchAdController> clutchAdController;
    Engine::Weak<StageTimesUpPopup> stageTimesUpPopup;
    std::optional<Quorvane::LocalizedText> stageObjective;
    std::optional<Quorvane::LocalizedText> stageRestriction;
    bool updateButtonLocked = false;
    bool viewBound = false;
    bool disposed = false;
    // A fade may call back after the controller is gone.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};
