/*
 * Metadata and the user id share one map, so a repeated key overwrites its value and SetUserId
 * replaces an earlier "firebase_id" pair.
 */
#include "app/standins/CrashReportingStandIns.h"

#include "app/journal/StartupJournal.h"
#include "engine/core/Debug.h"

CrashlyticsManager::CrashlyticsManager() {
    Engine::Debug::SetRingBufferSize(15);
    StartupJournal::Record("CrashlyticsManager");
}

void CrashlyticsManager::SetMetadata(const std::string& key, const std::string& value) {
    metadata[key] = value;
}

void CrashlyticsManager::SetUserId(const std::string& id) {
    metadata["firebase_id"] = id;
}
