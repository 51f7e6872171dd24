#pragma once

// Stand-in for the rate-us model of the settings screens; it records its
// making and disposal in the start-up journal.

#include "app/journal/StartupJournal.h"
#include "app/options/IGameSettingsModel.h"
#include "app/standins/ShellStandIns.h"
#include "online/IAnalyticsManager.h"
#include "persistence/records/PlayerData.h"
#include "persistence/remote_config/interfaces/IRateUsSettings.h"
#include "settings/rate_us/IRateUsModel.h"
#include "world/saga_map/ISagaMapManager.h"

namespace StandIns {

class RateUsModel final : public IRateUsModel {
public:
    RateUsModel(ISagaMapManager& /*sagaMap*/, IGameSettingsModel& /*gameSettings*/,
                IRateUsSettings& /*settings*/, PlayerData* /*playerData*/,
                IPopupManagerModel& /*popupManager*/, IAnalyticsManager& /*analyticsManager*/) {
        StartupJournal::Record("RateUsModel");
    }
    void Initialize() override { StartupJournal::Record("RateUsModel.Initialize"); }
    void Dispose() override { StartupJournal::Record("RateUsModel.Dispose"); }
};

}  // namespace StandIns
