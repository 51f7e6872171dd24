#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "ui/kit/sorting_order/CanvasId.h"

namespace Engine {
class Canvas;
class GameObject;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace Engine

/// Builds the UI elements of view templates: canvases, rectangles anchored in their parent, images
/// of a named sprite and texts, so that templates read as a list of what the player sees.
namespace ViewBuilder {

/// Where a rectangle sits in its parent: the anchors as fractions of the parent, and the offsets of
/// the rectangle's corners from them in canvas units.
struct Placement {
    Engine::Vector2 anchorMin{0, 0};
    Engine::Vector2 anchorMax{1, 1};
    Engine::Vector2 offsetMin{0, 0};
    Engine::Vector2 offsetMax{0, 0};
};

/// The dark brown of the texts on the game's light panels and buttons.
inline constexpr Engine::Color Ink{0.15f, 0.12f, 0.1f, 1};

/// Fills the parent.
inline constexpr Placement Stretch{};
/// A rectangle of the size, centred on the point of the parent given in fractions, moved by `offset`.
Placement Centered(Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset = {0, 0});

/// A root overlay canvas on the layer, filling the screen.
Engine::Canvas* MakeCanvas(const std::string& name, Engine::Transform* parent, CanvasId layer);
/// Puts the canvas of the element (made when it has none) on the layer of the game's drawing order.
void SortOnLayer(Engine::GameObject* element, CanvasId layer);
/// An empty rectangle under the parent.
Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent,
                                const Placement& placement);
/// An image of the sprite under the parent; tinted white.
Engine::Image* MakeImage(const std::string& name, Engine::Transform* parent, const Placement& placement,
                         const std::string& sprite);
/// An image of the sprite under the parent that only shows: taps go through it to what lies below.
Engine::Image* MakeDecoration(const std::string& name, Engine::Transform* parent, const Placement& placement,
                              const std::string& sprite);
/// A text under the parent, not a raycast target.
Engine::Text* MakeText(const std::string& name, Engine::Transform* parent, const Placement& placement,
                       const std::string& text, float fontSize);

/// An element filling its parent: anchors at its corners, no offsets.
Engine::GameObject* Stretched(const std::string& name, Engine::Transform* parent);
/// An element of a fixed size whose pivot sits `position` away from the anchor point.
Engine::GameObject* Sized(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                          Engine::Vector2 size, Engine::Vector2 position = {0, 0});
/// An element of a fixed size whose centre sits `offset` away from its parent's centre.
Engine::GameObject* Centred(const std::string& name, Engine::Transform* parent, Engine::Vector2 offset,
                            Engine::Vector2 size);
/// Adds a text of the size and colour to the element; it is not a raycast target, so a tap on it
/// reaches the button or panel below.
Engine::Text* AddText(Engine::GameObject* element, const std::string& text, float fontSize,
                      Engine::Color color = Ink);
/// Adds an image of the sprite, tinted `color`, to the element.
Engine::Image* AddImage(Engine::GameObject* element, const std::string& sprite,
                        Engine::Color color = Engine::Color::White());
/// The greyed look of a button that cannot be tapped: a dark veil of the button's own sprite over
/// everything the button shows, inactive until the button's interactable flag switches it on. Hand it
/// to the button as its not-interactable overlay.
Engine::GameObject* AddDisabledLook(Engine::GameObject* button, const std::string& sprite);
/// A world picture of the sprite under the parent: a square `size` units wide, drawn at sorting `order`.
Engine::SpriteRenderer* WorldSprite(const std::string& name, Engine::Transform* parent,
                                    const std::string& sprite, float size, int order);

}  // namespace ViewBuilder
