/*
 * Connects the quest manager, the widget view and the optional particles. The constructor
 * subscribes, Initialize does the first fill, and a claim then reassigns quests to slots. The
 * model, view and particles must outlive this object, because Dispose unsubscribes from them.
 */
#include "economy/quests/top_bar/QuestManagerTopBarUIController.h"

#include "ui/kit/particles/UIParticles.h"

QuestManagerTopBarUIController::QuestManagerTopBarUIController(IQuestManagerModel& model,
                                                               IQuestManagerTopBarUIView& view,
                                                               UIParticles* rewardParticles)
    : model(model), view(view), rewardParticles(rewardParticles) {
    claimedToken = model.OnQuestClaimed().Add([this](std::optional<Engine::Vector3>) {
        AddMissingEntries();
        SyncEntries();
    });
    // The later removal is guarded by the same null check, so the token is used only if it was set
    // here.
    if (rewardParticles != nullptr)
        particleToken = rewardParticles->OnParticleReachedDestination().Add([this] {
            --flyingParticles;
            this->view.BounceAnimation();
        });
    clickToken = view.OnClick().Add([this] { this->model.RequestOpen(BottomBarRequestSource::BottomBar); });
}

QuestManagerTopBarUIController::~QuestManagerTopBarUIController() {
    Dispose();
}

void QuestManagerTopBarUIController::Initialize() {
    AddMissingEntries();
    SyncEntries();
    SyncOverallProgress();
}

void QuestManagerTopBarUIController::Sync() {
    AddMissingEntries();
    SyncEntries();
}

// Slot controllers match view slots by index; starting at entries.size() keeps the existing ones
// and their subscriptions.
void QuestManagerTopBarUIController::AddMissingEntries() {
    const auto& slots = view.Entries();
    for (std::size_t i = entries.size(); i < slots.size(); ++i)
        entries.push_back(std::make_unique<QuestEntryTopBarUIController>(*slots[i]));
}

// With three slots and two visible quests, slots 0 and 1 show them and slot 2 gets null; visible
// quests beyond the last slot are not shown.
void QuestManagerTopBarUIController::SyncEntries() {
    const auto& visible = model.VisibleQuests();
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i]->SyncView(i < visible.size() ? visible[i] : nullptr);
}

void QuestManagerTopBarUIController::SyncOverallProgress() {
    view.SetQuestsProgress(static_cast<int>(model.ClaimedQuests().size()), model.TotalQuests());
}

void QuestManagerTopBarUIController::Dispose() {
    if (disposed)
        return;
    // Makes the destructor's call harmless after an explicit Dispose.
    disposed = true;
    model.OnQuestClaimed().Remove(claimedToken);
    if (rewardParticles != nullptr)
        rewardParticles->OnParticleReachedDestination().Remove(particleToken);
    view.OnClick().Remove(clickToken);
}
