#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "monetization/shop/kit/IShopCategoryView.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine

/// A section of the shop screen: its title, the entries, and a loading container shown instead of them.
class BaseShopSaleView : public Engine::Behaviour, public IShopCategoryView {
public:
    /// Template data; the background is optional.
    struct Parts {
        Engine::Text* titleText = nullptr;
        Engine::Transform* entriesContainer = nullptr;
        Engine::GameObject* loadingContainer = nullptr;
        Engine::GameObject* background = nullptr;
        /// The template each entry is made from.
        std::string entryTemplate;
    };
    void SetParts(const Parts& value);

    void SetTitleText(const std::string& text) override;
    void SetActive(bool active) override;
    /// The loading container when `active`, the entries and the background otherwise.
    void SetLoadingActive(bool active);
    /// Nothing without a background.
    void SetBackgroundActive(bool active);
    Engine::Transform* EntriesContainer() const { return entriesContainer.Get(); }
    const std::string& EntryTemplate() const { return entryTemplate; }

private:
    Engine::Weak<Engine::Text> titleText;
    Engine::Weak<Engine::Transform> entriesContainer;
    Engine::Weak<Engine::GameObject> loadingContainer;
    Engine::Weak<Engine::GameObject> background;
    std::string entryTemplate;
};
