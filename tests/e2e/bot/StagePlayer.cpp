#include "tests/e2e/bot/StagePlayer.h"

#include "app/map/MapManager.h"
#include "app/map/MapUIController.h"
#include "app/session/GameSession.h"
#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "common/stage/IStageModel.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/routines/Yielder.h"
#include "monetization/ads/placements/ClutchAdView.h"
#include "monetization/ads/placements/RandomRewardView.h"
#include "service/screens/StageManagerUIController.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/shell/CloseableUIManager.h"
#include "world/saga_map/ISagaMapUIController.h"
#include "world/saga_map/SagaMapAnimationOrchestrator.h"
#include "world/saga_map/SagaStageView.h"

StagePlayer::StagePlayer(const Parts& parts)
    : stageManager(parts.stageManager),
      sagaMap(parts.sagaMap),
      persistentUI(parts.persistentUI),
      uiManager(parts.uiManager) {
    current = this;
    // After the stage screens' controller, so the popup is open when the player taps it.
    stageManager.OnOpen().Add(this, &StagePlayer::HandleOpen);
    sagaMap.OnSagaMapOpenStarted().Add(this, &StagePlayer::HandleSagaMapOpened);
    sagaMap.OnSagaMapAnimationsFinished().Add(this, &StagePlayer::HandleAnimationsFinished);
}

StagePlayer::~StagePlayer() {
    Dispose();
    if (current == this)
        current = nullptr;
}

void StagePlayer::AttachToSessions() {
    GameSession::SetAttachmentFactory([](const Parts& parts) -> std::unique_ptr<ISessionAttachment> {
        return std::make_unique<StagePlayer>(parts);
    });
}

void StagePlayer::DetachFromSessions() {
    GameSession::SetAttachmentFactory(nullptr);
}

void StagePlayer::Initialize(ICoroutineRunner& runner) {
    selection.Setup(&runner);
    leaving.Setup(&runner);
}

void StagePlayer::UpdateActiveMap(IMapManager& mapManager) {
    UnbindResults();
    if (mapManager.UIController() == nullptr)
        return;
    resultPopup = mapManager.UIController()->MapUIView().StageResultPopup();
    if (StageResultPopup* popup = resultPopup.Get())
        popup->OnGoalFillEnded().Add(this, &StagePlayer::HandleGoalFillEnded);
}

void StagePlayer::UnbindResults() {
    if (StageResultPopup* popup = resultPopup.Get())
        popup->OnGoalFillEnded().Remove(this, &StagePlayer::HandleGoalFillEnded);
    resultPopup = nullptr;
}

void StagePlayer::HandleSagaMapOpened() {
    // The stage screens' controller is made with the saga map's scene; the player taps after it.
    stageManager.OnOpen().Remove(this, &StagePlayer::HandleOpen);
    stageManager.OnOpen().Add(this, &StagePlayer::HandleOpen);
    // A player waits for what the map plays on its way back (its end is raised also when nothing was
    // collected): a node tapped meanwhile would start a stage under the sequence.
    choosing = playing;
}

void StagePlayer::HandleAnimationsFinished() {
    if (!choosing)
        return;
    choosing = false;
    if (playing && selection.IsRunnerSet())
        selection.Start(TapNodeNextFrame());
}

bool StagePlayer::SequenceHoldsInput() const {
    const SagaMapAnimationOrchestrator* sequence = sagaMap.AnimationOrchestrator();
    return sequence != nullptr && sequence->InputBlocked();
}

Engine::Routine StagePlayer::TapNodeNextFrame() {
    co_yield nullptr;
    // The end is raised from the sequence's last step, after it gave the touches back; a sequence started
    // meanwhile (a restaurant's reveal) holds them again.
    while (SequenceHoldsInput())
        co_yield nullptr;
    // The player refuses the saga map's gift and closes the other screens its return brought up (an
    // offer's popup) before choosing the next stage, unless a test holds them.
    if (!holdAtPopup) {
        CancelGift();
        CloseOpenScreens();
    }
    TapFrontierNode();
    // Held, the player closes the popup again: the saga map stays free for what the test does.
    if (holdAtPopup)
        stageManager.Close();
}

void StagePlayer::TapFrontierNode() {
    const int highest = stageManager.HighestStage();
    Engine::GameObject* node = Engine::GameObject::Find("SagaStage_" + std::to_string(highest));
    SagaStageView* view = node != nullptr ? node->GetComponent<SagaStageView>() : nullptr;
    if (view == nullptr)
        return;
    view->Click();
}

void StagePlayer::HandleOpen(bool) {
    ISagaMapUIController* ui = sagaMap.UIController();
    if (!playing || holdAtPopup || ui == nullptr || !ui->StageManagerUI().View().IsValueCreated())
        return;
    ButtonBehaviourUI* play = ui->StageManagerUI().View().Value().PlayButton();
    if (play == nullptr)
        return;
    taps.Tap(*play->GetGameObject(), "the pre-stage popup's play button");
}

StageManagerUIController* StagePlayer::StageUI() const {
    ISagaMapUIController* ui = sagaMap.UIController();
    return ui != nullptr ? &ui->StageManagerUI() : nullptr;
}

StageResultPopup* StagePlayer::ResultPopup() const {
    return resultPopup.Get();
}

bool StagePlayer::AtResults() const {
    StageResultPopup* popup = resultPopup.Get();
    return popup != nullptr && popup->GetGameObject()->ActiveSelf();
}

bool StagePlayer::ResultsReady() const {
    StageResultPopup* popup = resultPopup.Get();
    return AtResults() && popup->NextButton() != nullptr &&
           popup->NextButton()->GetGameObject()->ActiveInHierarchy();
}

void StagePlayer::HandleGoalFillEnded() {
    // Tapped on the next frame, as a player reacts to the buttons appearing.
    if (playing && !holdAtResults && leaving.IsRunnerSet())
        leaving.Start(LeaveResultsNextFrame());
}

Engine::Routine StagePlayer::LeaveResultsNextFrame() {
    co_yield nullptr;
    // The continue offer of a lost stage is read a while before the player moves on (or takes it).
    if (ContinueOffered())
        co_yield Engine::WaitForSeconds{OFFER_READING_TIME};
    LeaveResults();
}

bool StagePlayer::ContinueOffered() const {
    StageResultPopup* popup = resultPopup.Get();
    ClutchAdView* offer = popup != nullptr ? popup->ClutchAd() : nullptr;
    return offer != nullptr && offer->GetGameObject()->ActiveInHierarchy();
}

void StagePlayer::CancelGift() {
    if (persistentUI == nullptr)
        return;
    RandomRewardView& gift = persistentUI->RandomReward();
    RandomRewardPopup* popup = gift.Popup();
    if (popup == nullptr || !popup->IsOpen() || gift.CancelButton() == nullptr)
        return;
    gift.CancelButton()->Press();
}

void StagePlayer::CloseOpenScreens() {
    ICloseableUIManager* screens = uiManager != nullptr ? uiManager->CloseableManager() : nullptr;
    if (screens == nullptr)
        return;
    // As the back key does, one screen at a time from the top; a screen that stays (one closing slowly)
    // ends the loop.
    for (int open = screens->OpenCloseableCount(); open > 0; open = screens->OpenCloseableCount()) {
        screens->Close();
        if (screens->OpenCloseableCount() >= open)
            break;
    }
}

void StagePlayer::LeaveResults() {
    StageResultPopup* popup = resultPopup.Get();
    // One tap at a time: a second ask while the first is on its way would find the results gone.
    if (!ResultsReady() || taps.Pending())
        return;
    taps.Tap(*popup->NextButton()->GetGameObject(), "the results' next button");
}

void StagePlayer::Dispose() {
    if (disposed)
        return;
    disposed = true;
    selection.Dispose();
    leaving.Dispose();
    taps.Cancel();
    UnbindResults();
    choosing = false;
    stageManager.OnOpen().Remove(this, &StagePlayer::HandleOpen);
    sagaMap.OnSagaMapOpenStarted().Remove(this, &StagePlayer::HandleSagaMapOpened);
    sagaMap.OnSagaMapAnimationsFinished().Remove(this, &StagePlayer::HandleAnimationsFinished);
}
