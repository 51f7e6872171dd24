/*
 * Puts a ticket in the scene as a component that callers can hold through IOrderTicketView alone.
 * The picture's renderer is handed in separately, and SetFoodRenderer has to come before
 * SetFoodIcon for the icon to appear.
 */
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "floor/IOrderTicketView.h"

/// The paper ticket of one dish (the template "OrderTicketView"), showing the dish's picture.
class OrderTicketView final : public Engine::Behaviour, public IOrderTicketView {
public:
    static constexpr const char* TEMPLATE_NAME = "OrderTicketView";

    void SetFoodRenderer(Engine::SpriteRenderer* value) { foodRenderer = value; }
    Engine::SpriteRenderer* FoodRenderer() const { return foodRenderer.Get(); }

    Engine::Vector3 Position() const override;
    void SetPosition(Engine::Vector3 value) override;
    Engine::Quaternion Rotation() const override;
    void SetRotation(Engine::Quaternion value) override;
    void SetActive(bool active) override;
    void SetFoodIcon(const std::string& sprite) override;
    void SetParent(Engine::Transform* parent) override;
    void Dispose() override;

private:
    // Not owned: the renderer lives and dies with its scene object, and FoodRenderer() gives null
    // after that.
    Engine::Weak<Engine::SpriteRenderer> foodRenderer;
};
