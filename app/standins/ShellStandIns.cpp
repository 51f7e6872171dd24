/*
 * Provides the screen shell without real screens: the UI manager creates its models and views in
 * separate steps and journals each one, while the fade finishes at once.
 */
#include "app/standins/ShellStandIns.h"

#include "app/standins/EconomyStandIns.h"

namespace StandIns {

ToastController::ToastController(IToastModel&, ToastView&) {
    StartupJournal::Record("ToastController");
}
void ToastController::Dispose() {
    StartupJournal::Record("ToastController.Dispose");
}

// Does not wait for the delay, only keeps it. The callback runs before this returns, after the
// count and journal entry are written, so whatever it records comes later in the journal. An empty
// callback is skipped because calling it would throw.
void FadeToBlackSceneTransition::FadeOut(float delay, std::function<void()> callback) {
    ++fadeOuts;
    lastDelay = delay;
    StartupJournal::Record("FadeToBlackSceneTransition.FadeOut");
    if (callback)
        callback();
}

namespace {
class IAPWaitingFeedbackUIView final : public IIAPWaitingFeedbackUIView {
public:
    void Show() override {}
    void Hide() override {}
};
}  // namespace

UIManager::UIManager() {
    StartupJournal::Record("UIManager");
}
UIManager::~UIManager() = default;

void UIManager::CreateModels() {
    itemEarnedFeedback = std::make_unique<ItemEarnedModel>();
    StartupJournal::Record("UIManager.CreateModels");
}

void UIManager::CreateViews(Engine::Transform*) {
    persistentUIView = std::make_unique<::StandIns::PersistentUIView>();
    sceneTransitions = std::make_unique<SceneTransitionsManager>();
    // Only the lazy wrapper is made here; the view itself appears at the first Value() call.
    waitingFeedback = std::make_unique<LazyView<IIAPWaitingFeedbackUIView, IAPWaitingFeedbackUIView>>();
    StartupJournal::Record("UIManager.CreateViews");
}

void UIManager::SetCamera(ICamera* value) {
    camera = value;
    StartupJournal::Record("UIManager.SetCamera");
}

void UIManager::CreateControllers(IPauseHandlerModel&, IQuorvaneStoreListener&, ISoundEffectsModel&,
                                  FirebaseAuthHandler&, IDeveloperSettings&, UserAuthHandler&,
                                  ISagaMapManager&, IStageManagerModel&, FadeToBlackSceneTransition&,
                                  ICompanionModel&, RandomRewardModel&, IRateUsModel&,
                                  ILocalNotificationPopupModel&) {
    StartupJournal::Record("UIManager.CreateControllers");
}

// Releases nothing: the objects from CreateModels and CreateViews live on after this call.
void UIManager::Dispose() {
    StartupJournal::Record("UIManager.Dispose");
}

}  // namespace StandIns
