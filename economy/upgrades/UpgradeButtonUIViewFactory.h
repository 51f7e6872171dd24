#pragma once

#include "economy/upgrades/UpgradeButtonUIView.h"
#include "economy/upgrades/UpgradeMenuVisualDatabase.h"

/// Makes upgrade cards from the card template of their entity type.
struct UpgradeButtonUIViewFactory {
    /// A card under `parent`; an InvalidOperationException when the template is missing or has no card.
    static UpgradeButtonUIView& Create(Engine::Transform* parent, UpgradableEntityType type,
                                       const UpgradeMenuVisualDatabase& visuals);
};

/// Makes upgrade menu sections from the category template of their entity type.
struct UpgradeCategoryViewFactory {
    /// A section at the scene's root (the screen reparents it).
    static class UpgradeCategoryUIView& Create(UpgradableEntityType type,
                                               const UpgradeMenuVisualDatabase& visuals);
};
