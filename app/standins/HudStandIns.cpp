/*
 * Notes the making, initialising and disposal of two HUD controllers in the start-up journal; the
 * models and views they receive are unnamed parameters, so neither controller keeps a reference to
 * them.
 */
#include "app/standins/HudStandIns.h"

namespace StandIns {

CompanionController::CompanionController(ICompanionModel&, CompanionView&) {
    StartupJournal::Record("CompanionController");
}
void CompanionController::Dispose() {
    StartupJournal::Record("CompanionController.Dispose");
}

RandomRewardController::RandomRewardController(IRandomRewardModel&, RandomRewardView&) {
    StartupJournal::Record("RandomRewardController");
}
void RandomRewardController::Initialize() {
    StartupJournal::Record("RandomRewardController.Initialize");
}
void RandomRewardController::Dispose() {
    StartupJournal::Record("RandomRewardController.Dispose");
}

}  // namespace StandIns
