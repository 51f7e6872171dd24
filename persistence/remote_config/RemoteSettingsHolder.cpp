/*
 * Keeps one process-wide, mutex-guarded list of reset functions without duplicates and runs them
 * on request.
 */
#include "persistence/remote_config/RemoteSettingsHolder.h"

#include <vector>

namespace Quorvane::RemoteConfig {
namespace {

std::mutex& ResetsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void RemoteSettingsHolders::RegisterReset(void (*reset)()) {
    std::lock_guard lock(ResetsMutex());
    for (auto* known : Resets()) {
        if (known == reset)
            return;
    }
    Resets().push_back(reset);
}

void RemoteSettingsHolders::ResetForTests() {
    // Working on a copy lets the resets run unlocked: `Instance` registers while holding its
    // creation mutex, which `Reset` also takes, so calling under this lock could deadlock.
    std::vector<void (*)()> resets;
    {
        std::lock_guard lock(ResetsMutex());
        resets = Resets();
    }
    for (auto* reset : resets)
        reset();
}

}  // namespace Quorvane::RemoteConfig
