/*
 * Connects the quest model to the screen. Opening activates the screen and, a frame later, Sync
 * creates one controller per entry and fills them from the visible quests. A claim grants the
 * reward, fades the entry out, then slides the lower entries up and lets the next quest arrive in
 * the last slot. entriesCoroutines counts the animations under way: claims are refused until it is
 * back at 0, when SyncEntries puts the entries in order again.
 */
#include "economy/quests/screen/QuestsManagerUIController.h"

#include <utility>

#include "foundation/extensions/SceneComponentExtensions.h"

QuestsManagerUIController::QuestsManagerUIController(IQuestManagerModel& model,
                                                     Quorvane::Lazy::ILazy<IQuestManagerUIView>& view,
                                                     IAnalyticsManager& analytics,
                                                     QuestEntryUIController::RewardText rewardText)
    : model(model), view(view), analytics(analytics), rewardText(std::move(rewardText)) {
    openToken = model.OnOpen().Add([this](bool animate) { HandleOpen(animate); });
    closeToken = model.OnClose().Add([this] { HandleClose(); });
    closeableToken = model.OnCloseableChange().Add([this](bool closeable) {
        // The member is named through this because the constructor's parameter of the same name
        // hides it. The check keeps a change of the flag from creating the screen.
        if (this->view.IsValueCreated())
            this->view.Value().SetCloseButtonActive(closeable);
    });
}

QuestsManagerUIController::~QuestsManagerUIController() {
    Dispose();
}

IQuestManagerUIView& QuestsManagerUIController::View() {
    IQuestManagerUIView& screen = view.Value();
    // The close event is subscribed once, on first use. Closeable changes made before the screen
    // existed were skipped by the handler, so the flag is read here.
    if (!viewBound) {
        viewBound = true;
        viewCloseToken = screen.OnClose().Add([this] { model.Close(); });
        if (model.Closeable())
            screen.SetCloseButtonActive(true);
    }
    return screen;
}

void QuestsManagerUIController::HandleOpen(bool animate) {
    IQuestManagerUIView& screen = View();
    // A count left over from an earlier opening would make HandleClick refuse every claim.
    entriesCoroutines = 0;
    screen.SetActive(true);
    screen.Open(animate);
    screen.Runner().StartCoroutine(SceneComponentExtensions::DelayedFramesRunner(1, [this] { Sync(); }));
    analytics.ClickBottomBarQuests();
}

void QuestsManagerUIController::HandleClose() {
    // The screen's close event calls model.Close(), which can lead back here; IsOpen keeps a
    // closed screen from being closed again.
    if (view.IsValueCreated() && view.Value().IsOpen())
        view.Value().Close();
}

void QuestsManagerUIController::Sync() {
    IQuestManagerUIView& screen = View();
    const auto& views = screen.Entries();
    // Starts after the controllers already made, so reopening the screen adds no second set of
    // subscriptions.
    for (std::size_t i = entries.size(); i < views.size(); ++i) {
        auto entry = std::make_unique<QuestEntryUIController>(*views[i], rewardText);
        entry->OnClick().Add(
            [this](IActiveQuestModel* quest, Engine::Vector3 position) { HandleClick(quest, position); });
        entry->OnCompletionFinished().Add([this] { HandleCompletionFinished(); });
        entry->OnCoroutineFinished().Add([this] { HandleCoroutineFinished(); });
        entries.push_back(std::move(entry));
    }
    SyncEntries();
    screen.SetQuestsProgress(static_cast<int>(model.ClaimedQuests().size()), model.TotalQuests(), false);
}

void QuestsManagerUIController::SyncEntries() {
    const auto& containers = View().EntriesContainers();
    const auto& visible = model.VisibleQuests();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i < containers.size())
            entries[i]->SetPosition(containers[i]);
        if (i < visible.size()) {
            entries[i]->SyncView(visible[i]);
            entries[i]->ResetView();
        } else {
            entries[i]->SyncView(nullptr);
        }
    }
}

void QuestsManagerUIController::HandleClick(IActiveQuestModel* quest, Engine::Vector3 position) {
    if (quest == nullptr || !quest->IsRewardAvailable() || entriesCoroutines != 0)
        return;
    // Granting comes first so that the claimed count read below includes this quest. Afterwards
    // the quest pointer is only compared, not dereferenced.
    model.GrantReward(quest->Id(), position);
    IQuestManagerUIView& screen = View();
    const auto& containers = screen.EntriesContainers();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->ActiveQuest() != quest)
            continue;
        // The fade-out counts among the running animations, so no other claim starts meanwhile.
        ++entriesCoroutines;
        if (!containers.empty())
            entries[i]->RemoveEntry(containers.back());
        screen.PlayCompleteQuestFeedback(static_cast<int>(i));
        removedIndex = static_cast<int>(i);
        break;
    }
    const int claimed = static_cast<int>(model.ClaimedQuests().size());
    screen.SetQuestsProgress(claimed, model.TotalQuests(), true);
    screen.StartBounceRoutine();
}

void QuestsManagerUIController::HandleCompletionFinished() {
    --entriesCoroutines;
    const auto& containers = View().EntriesContainers();
    const auto& visible = model.VisibleQuests();
    const std::size_t count = entries.size();
    // Entry j takes slot j - 1 if a quest remains for it. With entry 0 claimed and two quests
    // left, entries 1 and 2 move to slots 0 and 1.
    for (std::size_t j = static_cast<std::size_t>(removedIndex) + 1; j < count; ++j) {
        if (visible.size() >= j && j - 1 < containers.size()) {
            entries[j]->MoveTo(containers[j - 1]);
            ++entriesCoroutines;
        }
    }
    // With fewer quests than entries no quest arrives; the slides' end syncs the entries.
    if (count == 0 || visible.size() < count)
        return;
    ++entriesCoroutines;
    // The faded entry is reused for the arriving quest, the last one that fits: visible[2] with
    // three entries.
    QuestEntryUIController& removed = *entries[static_cast<std::size_t>(removedIndex)];
    removed.ResetView();
    removed.SyncView(visible[count - 1]);
    if (!containers.empty())
        removed.SetPosition(containers.back());
    removed.ReceivedQuestAnimation();
}

void QuestsManagerUIController::HandleCoroutineFinished() {
    // After the slides an entry's index no longer matches its slot: with entry 0 claimed, entries
    // 1, 2, 0 stand top to bottom. SyncEntries restores entry i to slot i, which the arithmetic on
    // removedIndex relies on.
    if (--entriesCoroutines <= 0) {
        entriesCoroutines = 0;
        SyncEntries();
    }
}

void QuestsManagerUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    model.OnOpen().Remove(openToken);
    model.OnClose().Remove(closeToken);
    model.OnCloseableChange().Remove(closeableToken);
    // The token exists only once View has bound the screen, and asking for Value earlier would
    // create the screen just to unsubscribe.
    if (viewBound)
        view.Value().OnClose().Remove(viewCloseToken);
    for (auto& entry : entries)
        entry->Dispose();
    entries.clear();
}
