#include "settings/kit/SettingsViewKit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "platform/localization/LocalizationPackage.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/localization/TextLocalizer.h"
#include "ui/shell/CloseButton.h"

namespace SettingsViewKit {

std::string Translate(const std::string& term) {
    return Platform::LocalizationPackage::Translate(term).value_or(term);
}

Engine::Text* AddText(Engine::GameObject* element, const std::string& term, float fontSize,
                      Engine::Color color) {
    Engine::Text* text = ViewBuilder::AddText(element, "", fontSize, color);
    // A line is taller than its font size: the rectangles here hold one line's font height, so the
    // descenders (g, p, y) are drawn below them rather than cut off.
    text->SetOverflow(Engine::TextOverflow::Overflow);
    if (!term.empty())
        element->AddComponent<TextLocalizer>()->SetTerm(term);
    return text;
}

ButtonBehaviourUI* AddButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 position,
                             Engine::Vector2 size, const std::string& sprite, const std::string& term) {
    Engine::GameObject* go = ViewBuilder::Sized(name, parent, {0.5f, 0.5f}, size, position);
    ViewBuilder::AddImage(go, sprite);
    auto* button = go->AddComponent<ButtonBehaviourUI>();
    // Texts run from their rectangle's top-left corner: an inset line keeps the label inside the button.
    const float fontSize = size.y >= 70 ? 28.0f : 24.0f;
    Engine::Text* label =
        AddText(ViewBuilder::Sized("Label", go->GetTransform(), {0.5f, 0.5f}, {size.x - 24, fontSize}), term,
                fontSize);
    label->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    return button;
}

Engine::GameObject* PopupPanel(Engine::GameObject*& root, const std::string& name, Engine::Transform* parent,
                               Engine::Vector2 size) {
    root = ViewBuilder::Stretched(name, parent);
    // Components wake when the popup first opens.
    root->SetActive(false);
    ViewBuilder::AddImage(ViewBuilder::Stretched("Dim", root->GetTransform()), "White", {0, 0, 0, 0.6f});
    Engine::GameObject* panel = ViewBuilder::Sized("Panel", root->GetTransform(), {0.5f, 0.5f}, size);
    ViewBuilder::AddImage(panel, "Panel");
    return panel;
}

void OnOwnLayer(Engine::GameObject* element, CanvasId layer) {
    ViewBuilder::SortOnLayer(element, layer);
    element->AddComponent<Engine::GraphicRaycaster>();
}

void AddCloseButton(Engine::Transform* panel) {
    Engine::GameObject* close = ViewBuilder::Sized("CloseButton", panel, {1, 1}, {64, 64}, {-20, -20});
    ViewBuilder::AddImage(close, "Close");
    close->AddComponent<Engine::Button>();
    close->AddComponent<CloseButton>();
}

}  // namespace SettingsViewKit
