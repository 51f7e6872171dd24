#pragma once

namespace Engine {
class Transform;
}
class RateUsPopup;

/// The rate-us popup's template: a dimmed backdrop, a panel with the three questions' sections and the
/// no and yes buttons, and the "Enter" animation.
struct RateUsPopupTemplate {
    static constexpr const char* ENJOYING_TERM = "RateUs/enjoying_question";
    static constexpr const char* FEEDBACK_TERM = "RateUs/feedback_question";
    static constexpr const char* REVIEW_TERM = "RateUs/review_question";
    static constexpr const char* YES_TERM = "RateUs/yes";
    static constexpr const char* NO_TERM = "RateUs/no";
    static constexpr float ENTER_CLIP_LENGTH = 0.3f;

    /// Builds the popup, inactive, under the parent.
    static RateUsPopup* Build(Engine::Transform* parent);
};
