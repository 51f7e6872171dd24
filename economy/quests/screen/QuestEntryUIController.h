#pragma once

#include <functional>
#include <optional>
#include <string>

#include "economy/quests/model/IActiveQuestModel.h"
#include "economy/quests/screen/IQuestEntryUIView.h"

/// Shows one quest in an entry of the quests screen and relays the entry's taps and animations.
class QuestEntryUIController {
public:
    /// The reward's text of a quest's first reward when it pays a currency; empty otherwise.
    using RewardText = std::function<std::string(const CurrencyRewardSettings&)>;

    QuestEntryUIController(IQuestEntryUIView& view, RewardText rewardText);
    QuestEntryUIController(const QuestEntryUIController&) = delete;
    QuestEntryUIController& operator=(const QuestEntryUIController&) = delete;
    ~QuestEntryUIController();

    IActiveQuestModel* ActiveQuest() const { return quest; }
    /// The claim button was tapped: the quest shown and the button's position.
    Engine::Event<IActiveQuestModel*, Engine::Vector3>& OnClick() { return click; }
    Engine::Event<>& OnCoroutineFinished() { return coroutineFinished; }
    Engine::Event<>& OnCompletionFinished() { return completionFinished; }

    void MoveTo(Engine::Vector3 destination) { view.MoveToContainer(destination); }
    void RemoveEntry(Engine::Vector3 lastContainer) { view.RemoveEntryAnimation(lastContainer); }
    void SetPosition(Engine::Vector3 container) { view.SetPosition(container); }
    /// Shows the quest (none hides the entry) and follows its completion.
    void SyncView(IActiveQuestModel* shown);
    void ReceivedQuestAnimation() { view.PlayReceivedQuestAnimation(); }
    void ResetView() { view.ResetView(); }
    void Dispose();

private:
    void Fill();

    IQuestEntryUIView& view;
    RewardText rewardText;
    IActiveQuestModel* quest = nullptr;
    Engine::EventToken completedToken = 0;
    Engine::EventToken clickToken = 0;
    Engine::EventToken coroutineToken = 0;
    Engine::EventToken completionToken = 0;
    bool disposed = false;
    Engine::Event<IActiveQuestModel*, Engine::Vector3> click;
    Engine::Event<> coroutineFinished;
    Engine::Event<> completionFinished;
};
