/*
 * Sends each pair to the engine's reporter first, then to the hub's reporter if there is one,
 * asking for the latter on every call so that a hub created later is used.
 */
#include "online/analytics/CrashlyticsManager.h"

#include "online/firebase/FirebaseCrashlytics.h"

CrashlyticsManager::CrashlyticsManager(std::function<FirebaseCrashlytics*()> hub)
    : hubCrashlytics(std::move(hub)) {
    engine.SetLogBufferSize(LogBufferSize);
}

void CrashlyticsManager::SetMetadata(const std::string& key, const std::string& value) {
    engine.SetUserMetadata(key, value);
    if (auto* crashlytics = hubCrashlytics ? hubCrashlytics() : nullptr)
        crashlytics->OnMetadataSet(key, value);
}

void CrashlyticsManager::SetUserId(const std::string& id) {
    engine.SetUserMetadata("firebase_id", id);
    if (auto* crashlytics = hubCrashlytics ? hubCrashlytics() : nullptr)
        crashlytics->OnUserIdSet(id);
}
