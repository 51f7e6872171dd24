/*
 * Feeds a counting quest from customer reactions. While it listens, each positive reaction adds
 * one through Count of the base; other reactions change nothing, so an unhappy group costs no
 * progress.
 */
#pragma once

#include <string>

#include "economy/quests/trackers/CountingQuestTracker.h"
#include "floor/waiting_line/ICustomerManagerModel.h"

/// Counts the groups that left satisfied: one per group, whatever its size.
class ServeCustomersTracker final : public CountingQuestTracker {
public:
    ServeCustomersTracker(QuestTrackerData& data, const Quorvane::IDateTimeProvider& dateTime,
                          std::string icon, float goal, ICustomerManagerModel& customers)
        : CountingQuestTracker(data, dateTime, std::move(icon), goal), customers(customers) {}

protected:
    void AddListeners() override {
        token = customers.OnCustomerReaction().Add([this](ICustomerGroupModel&, CustomerReaction reaction) {
            if (reaction == CustomerReaction::Positive)
                Count(1);
        });
    }
    // Needs the token from AddListeners, and the customer manager, held by reference, must still
    // be alive.
    void RemoveListeners() override { customers.OnCustomerReaction().Remove(token); }

private:
    ICustomerManagerModel& customers;
    Engine::EventToken token = 0;
};
