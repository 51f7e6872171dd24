/*
 * Builds UI elements on two primitives: MakeRect places a new object by anchors and corner
 * offsets, Sized by one anchor point, a size and a position. The Make functions put a component on
 * such a new rectangle and return it, while AddText and AddImage work on an element that already
 * exists. No state is kept between calls, so the caller holds the only handle returned for later
 * changes.
 */
#include "ui/kit/ViewBuilder.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/sorting_order/CanvasSortingOrder.h"

namespace ViewBuilder {

// Both anchors fall on one point, so the offsets alone give the size: size (200, 100) with offset
// (10, 0) puts the corners at (-90, -50) and (110, 50) from the anchor, whatever the parent
// measures.
Placement Centered(Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset) {
    const Engine::Vector2 half{size.x / 2, size.y / 2};
    return {anchor, anchor, {offset.x - half.x, offset.y - half.y}, {offset.x + half.x, offset.y + half.y}};
}

// The canvas is added before SortOnLayer runs, so the layer applies to this canvas.
Engine::Canvas* MakeCanvas(const std::string& name, Engine::Transform* parent, CanvasId layer) {
    auto* rect = MakeRect(name, parent, Stretch);
    auto* canvas = rect->GetGameObject()->AddComponent<Engine::Canvas>();
    SortOnLayer(rect->GetGameObject(), layer);
    // Children are placed against the canvas's size when they are made, so it takes the screen's now.
    canvas->UpdateRootTransform();
    rect->GetGameObject()->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

// Adds a new sorting component on each call, so use it once per element; MakeCanvas has already
// done it for its own canvases.
void SortOnLayer(Engine::GameObject* element, CanvasId layer) {
    element->AddComponent<CanvasSortingOrder>()->SetCanvasId(layer);
}

Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent,
                                const Placement& placement) {
    // Creating the object with a RectTransform as its transform is what makes the static_cast
    // below valid.
    auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = static_cast<Engine::RectTransform*>(go->GetTransform());
    rect->SetAnchorMin(placement.anchorMin);
    rect->SetAnchorMax(placement.anchorMax);
    rect->SetOffsetMin(placement.offsetMin);
    rect->SetOffsetMax(placement.offsetMax);
    return rect;
}

Engine::Image* MakeImage(const std::string& name, Engine::Transform* parent, const Placement& placement,
                         const std::string& sprite) {
    auto* image = MakeRect(name, parent, placement)->GetGameObject()->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    return image;
}

Engine::Image* MakeDecoration(const std::string& name, Engine::Transform* parent, const Placement& placement,
                              const std::string& sprite) {
    Engine::Image* image = MakeImage(name, parent, placement, sprite);
    image->SetRaycastTarget(false);
    return image;
}

// Leaves the colour at the component's own default, whereas AddText writes one, Ink unless told
// otherwise.
Engine::Text* MakeText(const std::string& name, Engine::Transform* parent, const Placement& placement,
                       const std::string& text, float fontSize) {
    auto* label = MakeRect(name, parent, placement)->GetGameObject()->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetRaycastTarget(false);
    return label;
}

Engine::GameObject* Stretched(const std::string& name, Engine::Transform* parent) {
    auto* rect = MakeRect(name, parent, Stretch);
    return rect->GetGameObject();
}

// With both anchors on one point the size delta is the full size, independent of the parent. No
// pivot is set, so the new rectangle's default one applies; Centred counts on that being the
// middle.
Engine::GameObject* Sized(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                          Engine::Vector2 size, Engine::Vector2 position) {
    auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = static_cast<Engine::RectTransform*>(go->GetTransform());
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

Engine::GameObject* Centred(const std::string& name, Engine::Transform* parent, Engine::Vector2 offset,
                            Engine::Vector2 size) {
    return Sized(name, parent, {0.5f, 0.5f}, size, offset);
}

Engine::Text* AddText(Engine::GameObject* element, const std::string& text, float fontSize,
                      Engine::Color color) {
    auto* label = element->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

// Leaves the raycast setting as the component has it, so a caller that wants a purely decorative
// image must switch it off, as AddDisabledLook does.
Engine::Image* AddImage(Engine::GameObject* element, const std::string& sprite, Engine::Color color) {
    auto* image = element->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

// Call this after the button's other children are made: the veil is a child like them, and a
// sibling added later would be drawn on top of it.
Engine::GameObject* AddDisabledLook(Engine::GameObject* button, const std::string& sprite) {
    // Dark enough that a greyed price reads as unavailable at a glance, light enough to stay legible.
    const Engine::Color veil{0.35f, 0.35f, 0.35f, 0.6f};
    Engine::GameObject* look = Stretched("NotInteractable", button->GetTransform());
    // The veil takes no taps itself, so it does not come between the player and the button under
    // it.
    AddImage(look, sprite, veil)->SetRaycastTarget(false);
    look->SetActive(false);
    return look;
}

// Uses a plain transform, since the sprite is drawn in the world and not on a canvas. The size is
// applied as local scale, so it multiplies with the parent's: size 2 under a parent scaled by 3
// shows at a scale of 6.
Engine::SpriteRenderer* WorldSprite(const std::string& name, Engine::Transform* parent,
                                    const std::string& sprite, float size, int order) {
    auto* go = Engine::GameObject::Create(name, parent);
    go->GetTransform()->SetLocalScale({size, size, size});
    auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    return renderer;
}

}  // namespace ViewBuilder
