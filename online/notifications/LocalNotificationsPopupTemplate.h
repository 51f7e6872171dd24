#pragma once

namespace Engine {
class Transform;
}
class LocalNotificationsPopup;

/// The opt-in popup's template: a dimmed backdrop, a panel with the title, the description and the
/// no and yes buttons, and the "Enter" animation.
struct LocalNotificationsPopupTemplate {
    static constexpr const char* YES_TERM = "Generic/generic_yes";
    static constexpr const char* NO_TERM = "Generic/generic_no";
    static constexpr float ENTER_CLIP_LENGTH = 0.3f;

    /// Builds the popup, inactive, under the parent.
    static LocalNotificationsPopup* Build(Engine::Transform* parent);
};
