/*
 * Keeps the start-up steps in one process-wide list, in call order and with repeats, and logs
 * each; the list is created on first use.
 */
#include "app/journal/StartupJournal.h"

#include "engine/core/Debug.h"

namespace {
std::vector<std::string>& JournalSteps() {
    static std::vector<std::string> steps;
    return steps;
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
