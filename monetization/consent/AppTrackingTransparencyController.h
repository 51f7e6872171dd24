#pragma once

#include <memory>

#include "foundation/lazy/ILazy.h"
#include "monetization/consent/AppTrackingTransparencyModel.h"
#include "monetization/consent/AppTrackingTransparencyPopupText.h"
#include "monetization/consent/IAppTrackingTransparencyView.h"

namespace Quorvane::ATT {

class IPopupSoundEffect;

/// Opens the pre-prompt when the model asks for it; its button starts the system's request and closes
/// it. The popup sound plays when it opens and when it closes.
class AppTrackingTransparencyController {
public:
    /// Follows the model, and the view when it exists already. Model, view, sound and text must outlive
    /// the controller or its Dispose.
    AppTrackingTransparencyController(AppTrackingTransparencyModel& model,
                                      Quorvane::Lazy::ILazy<IAppTrackingTransparencyView>& view,
                                      IPopupSoundEffect& sound,
                                      const AppTrackingTransparencyPopupText& popupText);
    ~AppTrackingTransparencyController();
    AppTrackingTransparencyController(const AppTrackingTransparencyController&) = delete;
    AppTrackingTransparencyController& operator=(const AppTrackingTransparencyController&) = delete;

    /// Makes the popup when needed, fills in its text, opens it and plays the popup sound.
    void Enable();
    /// The popup closed: plays the popup sound.
    void Disable();
    /// Follows the popup's button and close event.
    void SetupView();
    /// Stops following the popup (when it was made) and the model. Once only.
    void Dispose();

private:
    void SubscribeView(IAppTrackingTransparencyView& popup);
    void UnsubscribeView();
    void HandleClick();

    AppTrackingTransparencyModel& model;
    Quorvane::Lazy::ILazy<IAppTrackingTransparencyView>& view;
    IPopupSoundEffect& sound;
    const AppTrackingTransparencyPopupText& popupText;
    IAppTrackingTransparencyView* subscribed = nullptr;
    bool disposed = false;
};

}  // namespace Quorvane::ATT
