#include "app/standins/HudStandIns.h"

#include "app/shell/LazySceneView.h"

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

std::unique_ptr<Quorvane::Lazy::ILazy<EarnedItemView>> EarnedItemViewFactory::CreateDefaultViewLazy(
    Engine::Transform* container) {
    return LazySceneView<EarnedItemView>::FromTemplate("ItemEarnedView", container);
}

std::unique_ptr<Quorvane::Lazy::ILazy<EarnedItemView>> EarnedItemViewFactory::CreateCalendarViewLazy(
    Engine::Transform* container) {
    return LazySceneView<EarnedItemView>::FromTemplate("CalendarItemEarnedView", container);
}

EarnedItemController::EarnedItemController(std::unique_ptr<Quorvane::Lazy::ILazy<EarnedItemView>> view,
                                           ISoundEffectsModel&)
    : view(std::move(view)) {
    StartupJournal::Record("EarnedItemController");
}

ItemEarnedController::ItemEarnedController(IItemEarnedModel&, IEarnedItemController&, IEarnedItemController&,
                                           IEarnedItemController&) {
    StartupJournal::Record("ItemEarnedController");
}

}  // namespace StandIns
