/*
 * Puts off building the consent popup until it is needed. The returned lazy object holds just a
 * callback; when run, it finds the current session's popups container and creates the view from
 * its template there.
 */
#include "app/session/AppTrackingTransparencyViewFactory.h"

#include "app/session/GameSession.h"
#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "common/shell/LazySceneView.h"
#include "foundation/core/Exceptions.h"
#include "monetization/consent/AppTrackingTransparencyView.h"

namespace {

// Stops at the first null link, so a missing session, UI manager, persistent view or container
// ends in the same exception, and callers get a non-null container.
Engine::Transform* PopupsContainer() {
    GameSession* session = GameSession::Current();
    ::UIManager* ui = session != nullptr ? session->UIManager() : nullptr;
    PersistentUIView* persistent = ui != nullptr ? ui->PersistentUIView() : nullptr;
    if (persistent == nullptr || persistent->PopupsContainer() == nullptr)
        throw Quorvane::InvalidOperationException("The tracking-consent popup needs a session's HUD.");
    return persistent->PopupsContainer();
}

}  // namespace

std::unique_ptr<Quorvane::Lazy::ILazy<Quorvane::ATT::IAppTrackingTransparencyView>>
AppTrackingTransparencyViewFactory::LazyCreatePopup() {
    using View = LazySceneView<Quorvane::ATT::IAppTrackingTransparencyView, AppTrackingTransparencyView>;
    // The container is looked up when the popup is made: a reload gives the session a new HUD.
    return std::make_unique<View>([]() -> AppTrackingTransparencyView* {
        // The lambda captures nothing, so it does not depend on this factory staying alive.
        return &LazySceneView<AppTrackingTransparencyView>::FromTemplate(
                    AppTrackingTransparencyView::TEMPLATE_PATH, PopupsContainer())
                    ->Value();
    });
}
