#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Animation;
class CanvasGroup;
class Text;
}  // namespace Engine
class TextLocalizer;

/// The toast: a short localized message placed in the world. Its clip-list animation (on the same
/// object) shows it for the length of its default clip; the text is the first text element below it,
/// whose localizer shows the translation of the current term and follows language changes.
class ToastView : public Engine::Behaviour {
public:
    /// How far back along its facing the toast stands from the point it is shown at.
    static constexpr float DEPTH_OFFSET = 4.0f;
    /// The least room, in pixels, between a shown message and the screen's sides.
    static constexpr float SCREEN_MARGIN = 8.0f;

    /// Places the toast at `position` minus DEPTH_OFFSET times its forward direction, moved sideways as
    /// far as it takes to stand whole on the screen, shows the term's text and plays the animation from
    /// its start, cutting short a message still showing.
    void Show(const Engine::Vector3& position, const std::string& messageTerm);

    /// The term shown last; empty before the first message.
    const std::string& Term() const { return term; }
    /// Whether the message is on screen (its clip is playing).
    bool Visible() const;
    Engine::Animation* GetAnimation() const { return animation.Get(); }
    /// The message's text element, or null when the toast has none.
    Engine::Text* Localization() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ApplyVisibility();
    void KeepOnScreen();

    Engine::Weak<Engine::Animation> animation;
    Engine::Weak<TextLocalizer> localization;
    Engine::Weak<Engine::CanvasGroup> group;
    std::string term;
};
