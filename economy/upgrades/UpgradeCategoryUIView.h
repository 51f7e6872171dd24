#pragma once

#include <string>
#include <vector>

#include "economy/upgrades/UpgradeButtonUIView.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "foundation/core/IDisposable.h"

/// One section of the upgrade menu: a label and the grid of its cards.
class UpgradeCategoryUIView final : public Engine::Behaviour, public IDisposable {
public:
    /// Template data.
    void SetParts(Engine::Transform* container, Engine::Text* label) {
        upgradeButtonsContainer = container;
        categoryname = label;
    }
    Engine::Transform* UpgradeButtonsContainer() const { return upgradeButtonsContainer; }
    const std::vector<UpgradeButtonUIView*>& UpgradeButtons() const { return upgradeButtons; }
    std::string Name() const { return categoryname ? categoryname->GetText() : std::string(); }
    void SetName(const std::string& value) {
        if (auto* label = categoryname.Get())
            label->SetText(value);
    }
    /// Appends a card already made under the container.
    void AddUpgradeButton(UpgradeButtonUIView& view) { upgradeButtons.push_back(&view); }
    /// Reparents the category without keeping its world position.
    void SetParent(Engine::Transform* container) { GetTransform()->SetParent(container, false); }
    void SetUpgradeButtonsInteractable(bool interactable) {
        for (auto* button : upgradeButtons)
            button->SetInteractable(interactable);
    }
    void SetUpgradeButtonsNotificationActive(bool active) {
        for (auto* button : upgradeButtons)
            button->SetNotificationActive(active);
    }
    /// Destroys the category's object with its cards.
    void Dispose() override;

private:
    Engine::Transform* upgradeButtonsContainer = nullptr;
    Engine::Weak<Engine::Text> categoryname;
    std::vector<UpgradeButtonUIView*> upgradeButtons;
};
