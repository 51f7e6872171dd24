/*
 * Resolves the popup's five texts to their values, then builds a manager from them, the shared
 * remote settings, the caller's analytics and platform, and a new view factory whose ownership
 * passes to the manager.
 */
#include "app/session/AppTrackingTransparencyManagerFactory.h"

#include "app/session/AppTrackingTransparencyViewFactory.h"
#include "foundation/data/LocalizedText.h"
#include "persistence/remote_config/holders/RemoteAppTrackingTransparencySettings.h"

std::unique_ptr<Quorvane::ATT::AppTrackingTransparencyManager> AppTrackingTransparencyManagerFactory::Create(
    IAppTrackingTransparencyAnalytics& analytics, ITrackingAuthorization& platform) {
    auto text = [](const char* term) { return Quorvane::LocalizedText(term).Value(); };
    // All five arguments come from the same lambda, so swapping two still compiles and only shows
    // up as misplaced text.
    Quorvane::ATT::AppTrackingTransparencyPopupText popupText(
        text("Main/game_name"), text("Generic/ad_tracking_popup_description_1"),
        text("Generic/ad_tracking_popup_description_6"), text("Generic/ad_tracking_popup_description_7"),
        text("Generic/ad_tracking_popup_description_9"));
    return std::make_unique<Quorvane::ATT::AppTrackingTransparencyManager>(
        std::move(popupText), RemoteAppTrackingTransparencySettings::Instance(), analytics,
        std::make_unique<AppTrackingTransparencyViewFactory>(), platform);
}
