#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "floor/order_views/IOrderTicketView.h"

/// A ticket's card: the dish's picture on paper.
class OrderTicketView final : public Engine::Behaviour, public IOrderTicketView {
public:
    void SetFoodRenderer(Engine::SpriteRenderer* renderer) { foodRenderer = renderer; }

    Engine::Vector3 Position() const override;
    void SetPosition(Engine::Vector3 value) override;
    Engine::Quaternion Rotation() const override;
    void SetRotation(Engine::Quaternion value) override;
    void SetActive(bool active) override;
    void SetFoodIcon(const std::string& sprite) override;
    void SetParent(Engine::Transform* parent) override;
    /// Destroys the card's object.
    void Dispose() override;

    /// Whether the card's object is shown.
    bool Active() const;
    /// The picture shown; empty without a renderer.
    std::string FoodIcon() const;

private:
    Engine::Weak<Engine::SpriteRenderer> foodRenderer;
};
