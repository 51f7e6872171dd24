/*
 * Lets a test steer the tutorial code through plain public fields: it writes inputs such as steps
 * or defined, raises the public events, and reads back what the code under test left in
 * exitStageInteractable, paused or calls. Setting a field raises no event, so code sees the change
 * when it next asks. SagaMapEventsDouble refers to a stage manager that must outlive it, which is
 * why the fixtures declare the stage manager first.
 */
#pragma once

// Doubles the tutorial tests share: the settings, the player options, the tracking consent, the saga
// map's two events and a stage manager that writes down how the first stage is started.

#include <memory>
#include <string>
#include <vector>

#include "common/options/IGameSettingsModel.h"
#include "monetization/consent/IAppTrackingTransparencyModel.h"
#include "persistence/remote_config/interfaces/progress/ITutorialSettings.h"
#include "service/tests/StageManagerModelDouble.h"
#include "world/saga_map/ISagaMapManager.h"

namespace Testing {

class TutorialSettingsDouble final : public ITutorialSettings {
public:
    SettingsRef<std::vector<TutorialStepSettings>> StepSettings() const override {
        // Copies the list at each call. A later change to steps shows at the next call, while a
        // caller that keeps an earlier result goes on with the old list.
        return std::make_shared<const std::vector<TutorialStepSettings>>(steps);
    }
    std::vector<TutorialStepSettings> steps;
};

// Only the exit flag has state here. The toggles do nothing, and the sound, music and other
// queries give fixed answers.
class GameSettingsDouble final : public IGameSettingsModel {
public:
    bool IsNotificationActive() const override { return false; }
    bool IsSoundActive() const override { return false; }
    bool IsMusicActive() const override { return false; }
    bool IsHighPerformanceActive() const override { return false; }
    std::string ActiveLanguage() const override { return "en"; }
    bool PlatformAutoLogin() const override { return false; }
    bool IsExitStageInteractable() const override { return exitStageInteractable; }
    void SetIsExitStageInteractable(bool value) override { exitStageInteractable = value; }
    // The five bool events are one and the same object, so raising one would reach the listeners
    // of all five.
    Engine::Event<bool>& OnSoundChange() override { return flag; }
    Engine::Event<bool>& OnMusicChange() override { return flag; }
    Engine::Event<bool>& OnNotificationChange() override { return flag; }
    Engine::Event<bool>& OnHighPerformanceChange() override { return flag; }
    Engine::Event<bool>& OnPlatformAutoLoginChange() override { return flag; }
    Engine::Event<>& OnLanguageChange() override { return language; }
    void ChangeLanguage(const std::string&) override {}
    void SendFeedback() override {}
    void ShowPrivacyPolicy() override {}
    void ShowTermsAndConditions() override {}
    void ToggleMusic(bool) override {}
    void ToggleNotification(bool) override {}
    void TogglePlatformAutoLogin(bool) override {}
    void ToggleHighPerformance(bool) override {}
    void ToggleSound(bool) override {}

    // True from the start, so a test that expects true after a step proves something only if the
    // step had set it to false before.
    bool exitStageInteractable = true;

private:
    Engine::Event<bool> flag;
    Engine::Event<> language;
};

/// Consent that is decided once `defined` is set.
class TrackingConsentDouble final : public IAppTrackingTransparencyModel {
public:
    Engine::Event<bool>& OnPermissionStatusChanged() override { return changed; }
    bool IsConsentDefined() const override { return defined; }
    // Consent that is decided also counts as granted; a refusal cannot be expressed with this
    // double.
    bool HasPermission() const override { return defined; }
    // Counts the calls, so a test can require exactly one.
    void Initialize() override { ++initialized; }

    // Decided by default, so a test has to clear this to make the code wait.
    bool defined = true;
    int initialized = 0;

private:
    Engine::Event<bool> changed;
};

/// The saga map as the tutorials see it: its two events, raised by the test, over the stage manager.
class SagaMapEventsDouble final : public ISagaMapManager {
public:
    // Keeps a reference and copies nothing: what a test changes on its stage manager is what the
    // code sees through the map.
    explicit SagaMapEventsDouble(IStageManagerModel& stageManager) : stageManager(stageManager) {}
    // The views, models, controllers and cameras are null, so the double fits only code that does
    // not use them.
    ISagaMapView* View() const override { return nullptr; }
    ISagaMapUIView* UIView() const override { return nullptr; }
    ISagaMapModel* Model() const override { return nullptr; }
    ISagaMapController* Controller() const override { return nullptr; }
    ISagaMapUIController* UIController() const override { return nullptr; }
    ::CameraDrag* CameraDrag() const override { return nullptr; }
    Engine::Camera* Camera() const override { return nullptr; }
    bool IsOpen() const override { return false; }
    bool SagaMapCameraEnabled() const override { return false; }
    void SetSagaMapCameraEnabled(bool) override {}
    IStageManagerModel& StageManager() const override { return stageManager; }
    Engine::Event<>& OnSagaMapClose() override { return close; }
    Engine::Event<>& OnSagaMapOpenStarted() override { return openStarted; }
    Engine::Event<>& OnSagaMapAnimationsFinished() override { return animationsFinished; }
    // Holds the last request and does not count: two pauses followed by one resume read as not
    // paused.
    void PauseAnimations() override { paused = true; }
    void ResumeAnimations() override { paused = false; }
    void LoadAndInitializeSagaMap() override {}
    void CreateModel(ITutorialModel&, IToastModel&, ILimitedTimeBundleSettings&, ShopData*,
                     IDateTimeProvider&, ICoroutineRunner*, IShopModel&) override {}
    bool CanShowCloudSaveConflictPopup() const override { return false; }
    void Dispose() override {}

    // Public so that a test can invoke it directly, while the code under test subscribes through
    // the getter.
    Engine::Event<> openStarted;
    Engine::Event<> animationsFinished;
    bool paused = false;

private:
    IStageManagerModel& stageManager;
    Engine::Event<> close;
};

/// Writes down the calls that start a stage from the saga map.
class RecordingStageManager final : public StageManagerModelDouble {
public:
    // The argument becomes part of the text, so one comparison of calls checks the order and the
    // animation flag together. These overrides only record; they do not change the current, next
    // or highest stage, which a test sets itself.
    void Open(bool animate) override { calls.push_back(animate ? "Open(true)" : "Open(false)"); }
    void StartStage() override { calls.emplace_back("StartStage"); }
    void Close() override { calls.emplace_back("Close"); }
    void TryFinishStage() override { calls.emplace_back("TryFinishStage"); }

    std::vector<std::string> calls;
};

/// A step of the tutorial settings without lines.
inline TutorialStepSettings Step(std::string name, TutorialStepType type, int stageId) {
    return TutorialStepSettings(std::move(name), type, stageId, {}, 0);
}

}  // namespace Testing
