/*
 * Draws one dish from its model renderers and a separate outline renderer, all held weakly, so
 * destroyed ones are skipped. The outline follows the order's outline state and the model's colour
 * follows preview mode. OnSpawn resets both, because a pooled object comes back as its last use
 * left it.
 */
#include "floor/order_views/OrderProductView.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

constexpr Engine::Color kOutlineYellow{1.0f, 0.85f, 0.1f, 1};
constexpr Engine::Color kOutlineRed{0.9f, 0.15f, 0.15f, 1};
constexpr Engine::Color kPreviewGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void OrderProductView::SetParts(const Parts& parts) {
    // Replaces the parts of an earlier call and turns the raw pointers into weak handles.
    renderers.assign(parts.renderers.begin(), parts.renderers.end());
    outlineRenderer = parts.outlineRenderer;
}

void OrderProductView::SetParent(Engine::Transform* parent) {
    GetTransform()->SetParent(parent, false);
}

void OrderProductView::SetOutlineState(OrderViewOutlineState state) {
    Engine::SpriteRenderer* outline = outlineRenderer.Get();
    if (outline == nullptr)
        return;
    // Enabled before the switch, so each coloured state, and a value outside the enum, brings back
    // an outline that NonOutlined had hidden. NonOutlined then switches it off again.
    outline->SetEnabled(true);
    switch (state) {
        case OrderViewOutlineState::NonOutlined:
            outline->SetEnabled(false);
            break;
        case OrderViewOutlineState::Deselected:
            outline->SetColor(Engine::Color::Black());
            break;
        case OrderViewOutlineState::Selected:
        case OrderViewOutlineState::Expired:
            outline->SetColor(kOutlineYellow);
            break;
        case OrderViewOutlineState::Highlighted:
            outline->SetColor(kOutlineRed);
            break;
    }
}

void OrderProductView::SetPreviewMode(bool preview) {
    for (const auto& handle : renderers) {
        if (Engine::SpriteRenderer* renderer = handle.Get())
            renderer->SetColor(preview ? kPreviewGrey : Engine::Color::White());
    }
}

void OrderProductView::SetRenderersActive(bool active) {
    for (const auto& handle : renderers) {
        if (Engine::SpriteRenderer* renderer = handle.Get())
            renderer->SetEnabled(active);
    }
    // The outline is switched whatever its state: after NonOutlined, a call with true shows it
    // again in its last colour.
    if (Engine::SpriteRenderer* outline = outlineRenderer.Get())
        outline->SetEnabled(active);
}

void OrderProductView::OnSpawn() {
    SetOutlineState(OrderViewOutlineState::Deselected);
    SetRenderersActive(true);
    SetPreviewMode(false);
    // Activated last, so the dish appears with its outline and colours already reset.
    GetGameObject()->SetActive(true);
}
