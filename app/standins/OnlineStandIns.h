#pragma once

// Stand-ins for the online services the session builds (cloud save and backup). Each keeps only what the
// session and the map context call, and records its making and disposal in the start-up journal.

#include <memory>
#include <vector>

#include "app/journal/StartupJournal.h"
#include "app/options/IGameSettingsModel.h"
#include "app/shell/IApplicationPauseNotifier.h"
#include "app/standins/CloudHubStandIns.h"
#include "app/standins/EconomyStandIns.h"
#include "app/standins/ShellStandIns.h"
#include "app/standins/ShopStandIns.h"
#include "economy/energy/IEnergyModel.h"
#include "foundation/json/SemanticVersion.h"
#include "monetization/IAppTrackingTransparencyModel.h"
#include "monetization/IIAPFulfillmentModel.h"
#include "monetization/ILocalAdsAnalytics.h"
#include "online/FirebaseAuthHandler.h"
#include "online/IAnalytics.h"
#include "online/IAnalyticsManager.h"
#include "online/ICloudSaveModel.h"
#include "online/INotificationPermissionRequestModel.h"
#include "persistence/IPersistence.h"
#include "persistence/records/AnalyticsData.h"
#include "service/IStageManagerModel.h"
#include "world/saga_map/ISagaMapManager.h"

class ICoroutineRunner;

namespace StandIns {

class CloudSaveManager {
public:
    CloudSaveManager(::User& /*user*/, IPersistence& /*persistence*/, IAppTrackingTransparencyModel& /*att*/,
                     INotificationPermissionRequestModel& /*notificationPermission*/,
                     FirebaseAuthHandler& /*firebaseAuth*/, const SemanticVersion& /*appVersion*/,
                     PersistentUIView& /*persistentUI*/, IAnalyticsManager& /*analyticsManager*/,
                     ISagaMapManager& /*sagaMapManager*/) {
        StartupJournal::Record("CloudSaveManager");
    }
    ICloudSaveModel& Model() { return model; }
    void Dispose() { StartupJournal::Record("CloudSaveManager.Dispose"); }

private:
    class CloudSaveModel final : public ICloudSaveModel {};
    CloudSaveModel model;
};

/// Keeps a backup of the save around cloud conflicts and purchases.
class CloudBackupManager {
public:
    CloudBackupManager(ICloudSaveModel& /*cloudSave*/, IIAPFulfillmentModel& /*fulfillmentManager*/,
                       IPersistence& /*persistence*/) {
        StartupJournal::Record("CloudBackupManager");
    }
    void Dispose() { StartupJournal::Record("CloudBackupManager.Dispose"); }
};

}  // namespace StandIns
