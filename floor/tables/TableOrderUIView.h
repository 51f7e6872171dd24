#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "floor/tables/ITableOrderUIView.h"

/// The icon of one ordered dish over its background, in a table's order balloon.
class TableOrderUIView final : public Engine::Behaviour, public ITableOrderUIView {
public:
    /// The template's name.
    static constexpr const char* TEMPLATE_NAME = "TableOrderUIView";

    OrderProductId ProductID() const override { return productId; }
    void SetProductID(OrderProductId value) override { productId = value; }
    void DisableBackground() override;
    void SetActive(bool active) override;
    void SetIcon(const std::string& sprite) override;
    void SetSiblingIndex(int index) override;
    void Dispose() override;

    /// Template data.
    void SetImages(Engine::Image* iconImage, Engine::Image* backgroundImage) {
        icon = iconImage;
        background = backgroundImage;
    }
    /// The icon's sprite.
    std::string Icon() const;
    /// Whether the background is shown.
    bool BackgroundShown() const;

private:
    Engine::Weak<Engine::Image> icon;
    Engine::Weak<Engine::Image> background;
    OrderProductId productId{};
    bool disposed = false;
};
