/*
 * Turns each analytics call it overrides into one string in a public vector, so a test can check
 * events and their order together; the source follows a fixed prefix, as in "transaction_sc_shop"
 * for "shop".
 */
#pragma once

#include <string>
#include <vector>

#include "online/tests/AnalyticsManagerDouble.h"

/// Keeps the names of the events the economy sends, oldest first.
class FakeAnalyticsManager final : public Testing::AnalyticsManagerDouble {
public:
    void SendSoftCurrencyTransaction(const std::string& source) override {
        sent.push_back("transaction_sc_" + source);
    }
    void SendHardCurrencyTransaction(const std::string& source) override {
        sent.push_back("transaction_hc_" + source);
    }
    void NoEnergyPopup() override { sent.emplace_back("popup_no_energy"); }
    void GetEnergyPopup() override { sent.emplace_back("popup_get_energy"); }

    std::vector<std::string> sent;
};
