#pragma once

// Stand-in for the rate-us model of the settings screens until that subsystem lands; it records its
// making and disposal in the start-up journal.

#include "app/session/IGameSettingsModel.h"
#include "app/standins/ProcessServices.h"
#include "app/standins/ShellStandIns.h"
#include "app/standins/StartupJournal.h"
#include "persistence/records/PlayerData.h"
#include "persistence/remote_config/interfaces/IRateUsSettings.h"

namespace StandIns {

class ISagaMapManager;

/// The rate-us popup's model.
class IRateUsModel {
public:
    virtual ~IRateUsModel() = default;
    /// Follows the saga map's animations unless the player has already given feedback.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

class RateUsModel final : public IRateUsModel {
public:
    RateUsModel(ISagaMapManager& sagaMap, IGameSettingsModel& gameSettings, IRateUsSettings& settings,
                PlayerData* playerData, IPopupManagerModel& popupManager,
                IAnalyticsManager& analyticsManager) {
        StartupJournal::Record("RateUsModel");
    }
    void Initialize() override { StartupJournal::Record("RateUsModel.Initialize"); }
    void Dispose() override { StartupJournal::Record("RateUsModel.Dispose"); }
};

}  // namespace StandIns
