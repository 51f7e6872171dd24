#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/providers/ITimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "persistence/remote_config/interfaces/restaurant/IHelperIndicatorSettings.h"
#include "service/helpers/HelperType.h"
#include "service/helpers/IPlayerHelperManagerModel.h"
#include "service/helpers/IPlayerHelperModel.h"
#include "service/helpers/IPlayerHelperModelFactory.h"

/// A reported hint and the game time from which it may show.
struct HelperTimer {
    float displayTime = 0;
    HelperType type = HelperType::Inactive;
};

/// Keeps one timer per reported hint, shows the most important one once the earliest time has come and
/// keeps it on screen until its helper withdraws it; reports that arrive meanwhile wait their turn.
class PlayerHelperManagerModel final : public IPlayerHelperManagerModel {
public:
    /// The settings, the factory, the clock and the host must outlive the manager.
    PlayerHelperManagerModel(IHelperIndicatorSettings& settings, IPlayerHelperModelFactory& helperFactory,
                             Quorvane::ITimeProvider& timeProvider, ICoroutineRunner& runner);
    ~PlayerHelperManagerModel() override;
    PlayerHelperManagerModel(const PlayerHelperManagerModel&) = delete;
    PlayerHelperManagerModel& operator=(const PlayerHelperManagerModel&) = delete;

    Engine::Event<Engine::Vector3>& OnDisplayHelper() override { return displayHelper; }
    Engine::Event<>& OnHideHelper() override { return hideHelper; }
    void StartHelpers(int stageNumber) override;
    void StopHelpers() override;
    /// Stops and forgets every helper; later calls do nothing.
    void Dispose() override;

    /// The helpers, made at the first start that found an interval.
    const std::vector<std::unique_ptr<IPlayerHelperModel>>& Helpers() const { return helpers; }
    /// The reported hints not yet withdrawn, in report order.
    const std::vector<HelperTimer>& Timers() const { return timers; }
    /// The hint on screen, Inactive when none.
    HelperType ActiveHelper() const { return activeHelper; }
    /// The delay routine waits for the next hint's time.
    bool Counting() const { return counting; }

private:
    void HandleConditionMet(HelperType type, float delay);
    void HandleRequestHide(HelperType type);
    void UpdateNextHelper();
    void StartCounting();
    Engine::Routine DelayRoutine();
    // Shows the next hint; false when its helper found its target gone and withdrew instead.
    bool ShowNextHelper();
    IPlayerHelperModel* FindHelper(HelperType type) const;

    Engine::Event<Engine::Vector3> displayHelper;
    Engine::Event<> hideHelper;
    std::vector<std::unique_ptr<IPlayerHelperModel>> helpers;
    std::vector<HelperTimer> timers;
    IHelperIndicatorSettings& settings;
    // The interval of the running stage; a copy, so a settings update mid-stage leaves it in place.
    HelperIndicatorIntervalSettings interval;
    Quorvane::ITimeProvider& timeProvider;
    UniqueCoroutine delayRoutine;
    bool hasHelpersStarted = false;
    HelperType activeHelper = HelperType::Inactive;
    HelperType helperToDisplay = HelperType::Inactive;
    float timeToDisplay = std::numeric_limits<float>::max();
    bool counting = false;
    bool displaying = false;
    // Set while a helper is asked for its target, so a withdrawal then does not restart the routine
    // from inside its own step; the routine goes on by itself.
    bool showing = false;
    IPlayerHelperModelFactory& helperFactory;
    bool subscribed = false;
    bool disposed = false;
};
