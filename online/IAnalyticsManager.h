#pragma once

#include <string>

/// The analytics facade of the process.
class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;
    /// Sends the event "Login".
    virtual void Login() = 0;
    /// Sends the play-time counters.
    virtual void PlayTime() = 0;
    /// Sends "screen_<current>" with the parameter "source" set to the previous screen (empty: none).
    virtual void OpenScreen(const std::string& current, const std::string& source) = 0;
    /// Sends "transaction_sc_<source>" for a coin spend; `source` is the spend source's name.
    virtual void SendSoftCurrencyTransaction(const std::string& source) = 0;
    /// Sends "transaction_hc_<source>" for a gem spend; `source` is the spend source's name.
    virtual void SendHardCurrencyTransaction(const std::string& source) = 0;
    /// Sends "popup_no_energy": the energy popup opened because a stage lacked energy.
    virtual void NoEnergyPopup() = 0;
    /// Sends "popup_get_energy": the energy popup opened from the top bar.
    virtual void GetEnergyPopup() = 0;
    /// Sends "rush_mode" with "stage_id", the zero-based index of the stage in which a rush started.
    virtual void RushMode(int stageId) = 0;
};
