/*
 * Turns the customer manager's reaction events into a run length. Each reaction first updates the
 * streak and then calls EvaluateProgress of the base, so CurrentProgress already gives the new
 * value by then.
 */
#pragma once

#include <string>

#include "economy/quests/trackers/BaseQuestTracker.h"
#include "floor/waiting_line/ICustomerManagerModel.h"

/// Counts satisfied groups in a row; an angry one starts the count again. The count lives only as long
/// as the tracker.
class ServeCustomersStreakTracker final : public BaseQuestTracker {
public:
    ServeCustomersStreakTracker(QuestTrackerData& data, const Quorvane::IDateTimeProvider& dateTime,
                                std::string icon, float goal, ICustomerManagerModel& customers)
        : BaseQuestTracker(data, dateTime, std::move(icon)), goal(goal), customers(customers) {}

    float CurrentProgress() const override { return static_cast<float>(streak); }
    float Goal() const override { return goal; }

protected:
    void AddListeners() override {
        token = customers.OnCustomerReaction().Add([this](ICustomerGroupModel&, CustomerReaction reaction) {
            // Anything but Positive ends the run: two positive reactions, another kind, then a
            // positive one give 1, 2, 0, 1.
            streak = reaction == CustomerReaction::Positive ? streak + 1 : 0;
            EvaluateProgress();
        });
    }
    // The handler captures this, so it has to be removed before the tracker is destroyed.
    void RemoveListeners() override { customers.OnCustomerReaction().Remove(token); }

private:
    float goal;
    ICustomerManagerModel& customers;
    Engine::EventToken token = 0;
    int streak = 0;
};
