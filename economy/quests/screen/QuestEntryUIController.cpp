/*
 * Binds one quest at a time to an entry view and passes the view's taps and animation ends on as
 * events of its own. SyncView swaps the quest, and a completion of the shown quest fills the entry
 * again, which enables the claim button once a reward is available. Dispose removes the
 * subscriptions, so the view and the shown quest must still exist when it runs.
 */
#include "economy/quests/screen/QuestEntryUIController.h"

#include <utility>

QuestEntryUIController::QuestEntryUIController(IQuestEntryUIView& view, RewardText rewardText)
    : view(view), rewardText(std::move(rewardText)) {
    clickToken = view.OnClick().Add([this] {
        click.Invoke(quest, this->view.ClaimButtonPosition());
        // Locks the button once the click handlers have run; the next Fill sets it again from the
        // quest's state.
        this->view.SetInteractable(false);
    });
    coroutineToken = view.OnCoroutineFinished().Add([this] { coroutineFinished.Invoke(); });
    completionToken = view.OnCompletionFinished().Add([this] { completionFinished.Invoke(); });
}

QuestEntryUIController::~QuestEntryUIController() {
    Dispose();
}

void QuestEntryUIController::SyncView(IActiveQuestModel* shown) {
    // Without this, the old quest's completion would still refill the entry.
    if (quest != nullptr)
        quest->OnQuestCompleted().Remove(completedToken);
    quest = shown;
    if (quest == nullptr) {
        view.SetActive(false);
        return;
    }
    completedToken = quest->OnQuestCompleted().Add([this](IActiveQuestModel&) { Fill(); });
    Fill();
}

void QuestEntryUIController::Fill() {
    view.SetFill(quest->CurrentProgress(), quest->Goal());
    view.SetDescription(quest->Description());
    view.SetIcon(quest->Icon());
    view.SetCompleted(quest->IsRewardAvailable());
    // A quest that pays energy first, or nothing, has no currency to show.
    const auto& rewards = quest->Rewards();
    std::string text;
    // front needs a non-empty list, and calling an empty std::function throws, so both are checked
    // first.
    if (!rewards.empty() && rewards.front().CurrencyReward() && rewardText)
        text = rewardText(*rewards.front().CurrencyReward());
    view.SetRewardText(text);
    view.SetInteractable(quest->IsRewardAvailable());
    view.SetActive(true);
}

void QuestEntryUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    if (quest != nullptr)
        quest->OnQuestCompleted().Remove(completedToken);
    quest = nullptr;
    view.OnClick().Remove(clickToken);
    view.OnCoroutineFinished().Remove(coroutineToken);
    view.OnCompletionFinished().Remove(completionToken);
}
