/*
 * Subscribes to each table's received orders and turns each into a count of 1 or 0 on the saved
 * sum. Each table is stored with its own token so that stopping removes exactly those
 * subscriptions. The tables must live until then, and tables added in between are not heard.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "economy/quests/trackers/CountingQuestTracker.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/orders/IOrderModel.h"
#include "floor/orders/IOrderProductModel.h"
#include "floor/tables/ITableModel.h"

/// Counts the servings of one dish at the tables there are when tracking starts; every served dish
/// reports progress.
class ServeSpecificOrderProductTracker final : public CountingQuestTracker {
public:
    ServeSpecificOrderProductTracker(QuestTrackerData& data, const Quorvane::IDateTimeProvider& dateTime,
                                     std::string icon, float goal, ICustomerCentralModel& central,
                                     OrderProductId productId)
        : CountingQuestTracker(data, dateTime, std::move(icon), goal),
          central(central),
          productId(productId) {}

    /// The dish counted.
    OrderProductId ProductId() const { return productId; }

protected:
    void AddListeners() override {
        for (ITableModel* table : central.Tables()) {
            // Another dish adds 0: a saved 4 stays 4, but the evaluation still runs and can report
            // completion again.
            Engine::EventToken token = table->OnOrderReceived().Add(
                [this](IOrderModel& order) { Count(order.Product().Id() == productId ? 1.0f : 0.0f); });
            tables.emplace_back(table, token);
        }
    }
    void RemoveListeners() override {
        for (auto& [table, token] : tables)
            table->OnOrderReceived().Remove(token);
        // Emptied so that a restart collects the current tables without keeping stale tokens.
        tables.clear();
    }

private:
    ICustomerCentralModel& central;
    OrderProductId productId;
    std::vector<std::pair<ITableModel*, Engine::EventToken>> tables;
};
