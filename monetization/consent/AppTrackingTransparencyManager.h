#pragma once

#include <memory>

#include "foundation/lazy/ILazy.h"
#include "monetization/consent/AppTrackingTransparencyController.h"
#include "monetization/consent/AppTrackingTransparencyModel.h"
#include "monetization/consent/AppTrackingTransparencyPopupText.h"
#include "monetization/consent/IAppTrackingTransparencyView.h"
#include "monetization/consent/IAppTrackingTransparencyViewFactory.h"

namespace Quorvane::ATT {

/// The process's tracking consent: the model from the start, and per game session the lazily made
/// pre-prompt with its controller.
class AppTrackingTransparencyManager {
public:
    /// Makes the model over the settings, the analytics and the system's request, which must outlive the
    /// manager.
    AppTrackingTransparencyManager(AppTrackingTransparencyPopupText popupText,
                                   const IAppTrackingTransparencySettings& settings,
                                   IAppTrackingTransparencyAnalytics& analytics,
                                   std::unique_ptr<IAppTrackingTransparencyViewFactory> viewFactory,
                                   ITrackingAuthorization& platform);
    ~AppTrackingTransparencyManager();
    AppTrackingTransparencyManager(const AppTrackingTransparencyManager&) = delete;
    AppTrackingTransparencyManager& operator=(const AppTrackingTransparencyManager&) = delete;

    AppTrackingTransparencyModel& Model() { return model; }
    /// None until a session set up the view.
    AppTrackingTransparencyController* Controller() const { return controller.get(); }
    /// The lazily made pre-prompt; none until a session set up the view.
    Quorvane::Lazy::ILazy<IAppTrackingTransparencyView>* View() const { return view.get(); }
    const AppTrackingTransparencyPopupText& PopupText() const { return popupText; }

    /// A new lazy pre-prompt and its controller with the session's popup sound; the previous session's
    /// controller stops following first.
    void InitializeView(IPopupSoundEffect& popupSoundEffect);
    /// Disposes the model, the controller and the view when made. Once only.
    void Dispose();

private:
    AppTrackingTransparencyPopupText popupText;
    std::unique_ptr<IAppTrackingTransparencyViewFactory> viewFactory;
    AppTrackingTransparencyModel model;
    std::unique_ptr<Quorvane::Lazy::ILazy<IAppTrackingTransparencyView>> view;
    std::unique_ptr<AppTrackingTransparencyController> controller;
    bool disposed = false;
};

}  // namespace Quorvane::ATT
