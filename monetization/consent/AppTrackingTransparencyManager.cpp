/*
 * Owns the consent model for its whole life and replaces the popup and its controller with each
 * InitializeView call. Dispose, which the destructor also runs, shuts down the model, the
 * controller and then the view.
 */
#include "monetization/consent/AppTrackingTransparencyManager.h"

#include "monetization/consent/AppTrackingTransparencyVersionValidator.h"

namespace Quorvane::ATT {

AppTrackingTransparencyManager::AppTrackingTransparencyManager(
    AppTrackingTransparencyPopupText popupText, const IAppTrackingTransparencySettings& settings,
    IAppTrackingTransparencyAnalytics& analytics,
    std::unique_ptr<IAppTrackingTransparencyViewFactory> viewFactory, ITrackingAuthorization& platform)
    : popupText(std::move(popupText)),
      viewFactory(std::move(viewFactory)),
      model(settings, analytics, std::make_unique<AppTrackingTransparencyVersionValidator>(), platform) {}

AppTrackingTransparencyManager::~AppTrackingTransparencyManager() {
    Dispose();
}

void AppTrackingTransparencyManager::InitializeView(IPopupSoundEffect& popupSoundEffect) {
    // The previous session's controller holds that session's sound: it must not answer the model again.
    if (controller)
        controller->Dispose();
    // The controller refers to the lazy view, so it is destroyed before the assignment to view
    // frees the old one.
    controller.reset();
    view = viewFactory->LazyCreatePopup();
    controller =
        std::make_unique<AppTrackingTransparencyController>(model, *view, popupSoundEffect, popupText);
}

void AppTrackingTransparencyManager::Dispose() {
    if (disposed)
        return;
    disposed = true;
    model.Dispose();
    // The controller detaches from the popup before the view is disposed; a popup that was not
    // made is not created just for this.
    if (controller)
        controller->Dispose();
    if (view && view->IsValueCreated())
        view->Value().Dispose();
}

}  // namespace Quorvane::ATT
