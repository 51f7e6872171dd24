#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "floor/tables/ITableModel.h"
#include "service/helpers/IPlayerHelperModel.h"

/// What the four idle hints share: the two events, the reported and shown flags, the delay, listening
/// to their sources only while started, and withdrawing and reporting.
class PlayerHelperModel : public IPlayerHelperModel {
public:
    ~PlayerHelperModel() override = default;
    PlayerHelperModel(const PlayerHelperModel&) = delete;
    PlayerHelperModel& operator=(const PlayerHelperModel&) = delete;

    HelperType Type() const override { return type; }
    Engine::Event<HelperType, float>& OnHelperConditionMet() override { return conditionMet; }
    Engine::Event<HelperType>& OnRequestHelperHide() override { return requestHelperHide; }
    /// Listens to the sources and takes the delay from the guide time.
    void Start(const IHelperIndicatorIntervalSettings& helperSettings) override;
    /// Withdraws the hint and stops listening.
    void Stop() override;
    /// The same as Stop.
    void Dispose() override { Stop(); }
    /// Marks the hint shown and returns its target's position; with the target gone it logs, withdraws
    /// and returns none.
    std::optional<Engine::Vector3> GetHelperPosition() override;

    /// The hint is reported and waits to show.
    bool Counting() const { return counting; }
    /// The hint is on screen.
    bool Displaying() const { return displaying; }
    /// Seconds from the report to the hint.
    float Delay() const { return delay; }

protected:
    explicit PlayerHelperModel(HelperType type) : type(type) {}

    /// The delay from the interval's guide time; the whole of it unless a hint waits less.
    virtual float DelayFrom(const IHelperIndicatorIntervalSettings& helperSettings) const {
        return helperSettings.Duration();
    }
    /// Takes what else the hint needs of the interval.
    virtual void Configure(const IHelperIndicatorIntervalSettings&) {}
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    /// The target's position, or none when it is gone.
    virtual std::optional<Engine::Vector3> FindTargetPosition() = 0;
    /// What the hint could not find when its target is gone, for the log.
    virtual const char* MissingTarget() const { return "Its target is gone"; }
    /// Drops the hint's own highlight.
    virtual void ClearHighlight() {}

    /// Drops the highlight, clears both flags and asks the manager to withdraw the hint.
    void ResetHelperCondition();
    /// Reports the situation with the delay.
    void ReportCondition();
    /// Neither reported nor shown.
    bool Idle() const { return !counting && !displaying; }

    /// Watches `table` for `handler`, dropping the table watched before (none: watches nothing).
    template <class Owner, class... Args>
    void WatchTable(ITableModel* table, Engine::Event<Args...>& (ITableModel::*event)(),
                    void (Owner::*handler)(Args...)) {
        if (watchedTable != nullptr)
            (watchedTable->*event)().Remove(static_cast<Owner*>(this), handler);
        watchedTable = table;
        if (watchedTable != nullptr)
            (watchedTable->*event)().Add(static_cast<Owner*>(this), handler);
    }
    ITableModel* WatchedTable() const { return watchedTable; }

private:
    HelperType type;
    Engine::Event<HelperType, float> conditionMet;
    Engine::Event<HelperType> requestHelperHide;
    ITableModel* watchedTable = nullptr;
    bool started = false;
    bool displaying = false;
    bool counting = false;
    float delay = 0;
};
