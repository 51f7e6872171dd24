/*
 * The factory ignores the analytics passed to it. The manager holds its model by value, so a
 * reference from Model() lasts only as long as the manager, and InitializeView keeps no hold on
 * the sound effect.
 */
#include "app/standins/ConsentStandIns.h"

#include "app/journal/StartupJournal.h"

AppTrackingTransparencyManager::AppTrackingTransparencyManager() {
    StartupJournal::Record("AppTrackingTransparencyManager");
}

void AppTrackingTransparencyManager::InitializeView(Quorvane::ATT::IPopupSoundEffect&) {
    StartupJournal::Record("AppTrackingTransparencyManager.InitializeView");
}

void AppTrackingTransparencyManager::Dispose() {}

std::unique_ptr<AppTrackingTransparencyManager> AppTrackingTransparencyManagerFactory::Create(
    IAppTrackingTransparencyAnalytics&) {
    return std::make_unique<AppTrackingTransparencyManager>();
}
