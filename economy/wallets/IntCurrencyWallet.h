#pragma once

#include <cstdint>
#include <string>

#include "common/analytics/IAnalyticsManager.h"
#include "economy/wallets/BaseCurrencyWallet.h"
#include "economy/wallets/SaturatingInt.h"
#include "engine/core/Debug.h"

/// A wallet of whole amounts over a saved record with `TotalEarned` and `Current`; the record belongs to
/// the save, so the save always holds the live balance.
///
/// Sums stop at the 32-bit range. An earn adds its amount whatever the sign, so a negative earn lowers
/// the balance and the total alike. A negative spend is refused: it changes nothing, raises nothing,
/// answers false and is logged as an error.
template <class TModel>
class IntCurrencyWallet : public BaseCurrencyWallet<int> {
public:
    IntCurrencyWallet(TModel& model, ::CurrencyType currencyType, IAnalyticsManager& analyticsManager)
        : BaseCurrencyWallet<int>(currencyType), analyticsManager(analyticsManager), model(model) {}

    int TotalEarned() const override { return model.TotalEarned; }
    int Current() const override { return model.Current; }
    bool CanSpend(int number) const override {
        return static_cast<std::int64_t>(model.Current) - number >= 0;
    }
    void ResetWallet() override {
        model.TotalEarned = 0;
        model.Current = 0;
        change.Invoke(model.Current);
    }

    Engine::Event<int>& OnChange() override { return change; }
    Engine::Event<CurrencyEarnedDelta<int>>& OnEarn() override { return earn; }
    Engine::Event<int, SourcePosition>& OnSpend() override { return spend; }
    Engine::Event<CurrencyEarnedDelta<int>>& OnEarnSilent() override { return earnSilent; }
    Engine::Event<int, SourcePosition>& OnSpendSilent() override { return spendSilent; }
    Engine::Event<int>& OnSpendFail() override { return spendFail; }

    std::string ToString() const override { return TypeName() + " Current=" + std::to_string(Current()); }

protected:
    /// The wallet's type name, for ToString and the log.
    virtual std::string TypeName() const { return "IntCurrencyWallet"; }

    void EarnCore(int value, CurrencyEarnSource source, SourcePosition sourcePosition, bool silent) override {
        if (value == 0)
            return;
        model.Current = SaturatingInt(static_cast<std::int64_t>(model.Current) + value);
        model.TotalEarned = SaturatingInt(static_cast<std::int64_t>(model.TotalEarned) + value);
        change.Invoke(model.Current);
        (silent ? earnSilent : earn).Invoke(CurrencyEarnedDelta<int>{value, source, sourcePosition});
    }

    bool SpendCore(int value, CurrencySpendSource source, SourcePosition sourcePosition,
                   bool silent) override {
        if (value == 0)
            return true;
        if (value < 0) {
            RefuseNegative("spend", value);
            return false;
        }
        const bool canSpend = CanSpend(value);
        const int current = model.Current;
        if (!canSpend) {
            spendFail.Invoke(SaturatingInt(static_cast<std::int64_t>(value) - current));
            return false;
        }
        model.Current = current - value;
        change.Invoke(model.Current);
        (silent ? spendSilent : spend).Invoke(value, sourcePosition);
        SendSpendAnalytics(source);
        return true;
    }

    IAnalyticsManager& analyticsManager;

private:
    void RefuseNegative(const char* operation, int value) const {
        Engine::Debug::LogError("[" + TypeName() + "] Refused to " + operation +
                                " a negative amount: " + std::to_string(value));
    }

    TModel& model;
    Engine::Event<int> change;
    Engine::Event<CurrencyEarnedDelta<int>> earn;
    Engine::Event<int, SourcePosition> spend;
    Engine::Event<CurrencyEarnedDelta<int>> earnSilent;
    Engine::Event<int, SourcePosition> spendSilent;
    Engine::Event<int> spendFail;
};
