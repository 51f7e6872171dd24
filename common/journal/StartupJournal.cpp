#include "common/journal/StartupJournal.h"

#include "engine/core/Debug.h"

namespace {
std::vector<std::string>& JournalSteps() {
    // Never destroyed: what is destroyed during the process's exit may still record its disposal.
    static auto* steps = new std::vector<std::string>();
    return *steps;
}
}  // namespace

void StartupJournal::Record(const std::string& step) {
    JournalSteps().push_back(step);
    Engine::Debug::Log("[ApplicationSession] " + step);
}
const std::vector<std::string>& StartupJournal::Steps() {
    return JournalSteps();
}
void StartupJournal::Clear() {
    JournalSteps().clear();
}
