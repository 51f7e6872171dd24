#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "floor/ICustomerCentralModel.h"
#include "floor/ITableModel.h"
#include "tests/e2e/bot/ScopedListener.h"

/// What a table's screen element and view do on screen, for a floor whose controllers do not yet: the
/// serve banner's end lets the served group pay and leave, and the money stack collects the payment at
/// once. Each step checks the table's state first, so it changes nothing a controller has already done.
class TableServiceByHand {
public:
    /// About the length of the serve banner's animation.
    static constexpr float BannerSeconds = 1.5f;

    explicit TableServiceByHand(ICustomerCentralModel& central) : tables(central.Tables()) {
        servedAt.resize(tables.size());
        for (size_t i = 0; i < tables.size(); ++i) {
            listeners.push_back(std::make_unique<ScopedListener<ServiceQuality, float>>(
                tables[i]->OnServeSequenceCompleted(),
                [this, i](ServiceQuality, float) { servedAt[i] = Engine::Time::time(); }));
        }
    }

    /// Called once a frame.
    void Update() {
        for (size_t i = 0; i < tables.size(); ++i) {
            ITableModel& table = *tables[i];
            // A table that has moved on (its group left, or someone else ended the banner) shows none.
            if (table.State() != TableState::OrderIncoming && table.State() != TableState::Eating)
                servedAt[i].reset();
            if (servedAt[i] && table.State() == TableState::Eating &&
                Engine::Time::time() - *servedAt[i] >= BannerSeconds) {
                servedAt[i].reset();
                table.CompleteServeSequence();
            }
            if (table.State() == TableState::Payment)
                table.CollectPayment();
        }
    }

private:
    std::vector<ITableModel*> tables;
    std::vector<std::optional<float>> servedAt;
    std::vector<std::unique_ptr<ScopedListener<ServiceQuality, float>>> listeners;
};
