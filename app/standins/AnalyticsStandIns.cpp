/*
 * Each wrapper's constructor leaves one journal entry and keeps none of its arguments; of the
 * three Initialize methods, only SingularManager's leaves another.
 */
#include "app/standins/AnalyticsStandIns.h"

#include "app/journal/StartupJournal.h"

GAManager::GAManager() {
    StartupJournal::Record("GAManager");
}

void GAManager::Initialize() {}

SingularManager::SingularManager(IAppTrackingTransparencyModel&, IAnalyticsManager&, IAdManager&) {
    StartupJournal::Record("SingularManager");
}

void SingularManager::Initialize() {
    StartupJournal::Record("SingularManager.Initialize");
}

FacebookManager::FacebookManager() {
    StartupJournal::Record("FacebookManager");
}

void FacebookManager::Initialize() {}
