#pragma once

// The pieces the settings screens' templates are built from: labelled buttons, localized texts and
// popup panels, so that each template reads as a list of what the player sees.

#include <string>

#include "engine/math/Vector.h"
#include "ui/kit/sorting_order/CanvasId.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine
class ButtonBehaviourUI;
class TextLocalizer;

namespace SettingsViewKit {

/// The term's text in the current language, or the term itself without one.
std::string Translate(const std::string& term);

/// A text of the term (none: filled in by code) filling the element.
Engine::Text* AddText(Engine::GameObject* element, const std::string& term, float fontSize,
                      Engine::Color color = Engine::Color::Black());
/// A button of the sprite and size at `position` from the parent's centre, with a label of the term.
ButtonBehaviourUI* AddButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                             Engine::Vector2 size, const std::string& sprite, const std::string& term);
/// A popup root (hidden, stretched over `parent`) with a dimmed backdrop and a centred panel of the
/// size; answers the panel.
Engine::GameObject* PopupPanel(Engine::GameObject*& root, const std::string& name, Engine::Transform* parent,
                               Engine::Vector2 size);
/// Draws the element on its own canvas of the layer, taking taps there (above the HUD's pause overlay).
void OnOwnLayer(Engine::GameObject* element, CanvasId layer);
/// A round close button at the panel's top right corner, closing the screen it sits in.
void AddCloseButton(Engine::Transform* panel);

}  // namespace SettingsViewKit
