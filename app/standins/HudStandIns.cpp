#include "app/standins/HudStandIns.h"

#include "app/shell/LazySceneView.h"
#include "app/shell/PauseHandlerModel.h"

namespace StandIns {

std::unique_ptr<Quorvane::Lazy::ILazy<SettingsUIView>> SettingsUIViewFactory::CreateLazy(
    Engine::Transform* parent) {
    return LazySceneView<SettingsUIView>::FromTemplate("SettingsUIView", parent);
}

std::unique_ptr<Quorvane::Lazy::ILazy<LanguageSelectionUIView>> LanguageSelectionUIViewFactory::CreateLazy(
    Engine::Transform* parent) {
    return LazySceneView<LanguageSelectionUIView>::FromTemplate("LanguageSelectionUIView", parent);
}

LanguageUIController::LanguageUIController(IGameSettingsModel&,
                                           Quorvane::Lazy::ILazy<LanguageSelectionUIView>&,
                                           ISoundEffectsModel&) {
    StartupJournal::Record("LanguageUIController");
}

SettingsUIController::SettingsUIController(
    IQuorvaneStoreListener&, IGameSettingsModel&, SettingsButtonUIView& buttonView,
    Quorvane::Lazy::ILazy<SettingsUIView>&, Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>&,
    ISoundEffectsModel&, FirebaseAuthHandler&, ILanguageUIController&, IDeveloperSettings&, UserAuthHandler&,
    IPauseHandlerModel& pauseHandler, ISagaMapManager&, IStageManagerModel&, FadeToBlackSceneTransition&,
    ICompanionModel&, IRateUsModel&)
    : pauseHandler(pauseHandler), buttonView(&buttonView) {
    buttonView.OnClick().Add(this, &SettingsUIController::HandleOnClick);
    StartupJournal::Record("SettingsUIController");
}
void SettingsUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    if (auto* button = buttonView.Get())
        button->OnClick().Remove(this, &SettingsUIController::HandleOnClick);
    if (isOpen)
        pauseHandler.Unpause(this);
    StartupJournal::Record("SettingsUIController.Dispose");
}
void SettingsUIController::HandleOnClick() {
    isOpen = !isOpen;
    if (isOpen) {
        pauseHandler.Pause(this);
        StartupJournal::Record("SettingsUIController.Enable");
    } else {
        pauseHandler.Unpause(this);
        StartupJournal::Record("SettingsUIController.Disable");
    }
}

RateUsController::RateUsController(IRateUsModel&, RateUsPopup&) {
    StartupJournal::Record("RateUsController");
}
void RateUsController::Initialize() {
    StartupJournal::Record("RateUsController.Initialize");
}
void RateUsController::Dispose() {
    StartupJournal::Record("RateUsController.Dispose");
}

}  // namespace StandIns
