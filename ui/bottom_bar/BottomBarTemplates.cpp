/*
 * Builds the bottom bar's element button in code and registers the builder under the name that
 * BottomBarElementUIViewFactory instantiates. BuildElementView assembles an inactive root, hangs
 * the graphics on it through AddImage, gives the view its parts, icons and colours, then switches
 * the root on. Register must run before the first element view is created.
 */
#include "ui/bottom_bar/BottomBarTemplates.h"

#include <string>

#include "engine/math/Vector.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/bottom_bar/BottomBarElementUIView.h"
#include "ui/bottom_bar/BottomBarElementUIViewFactory.h"
#include "ui/controls/ButtonBehaviourUI.h"

namespace {

// Side of the square root and of the overlay, which is sized to match it.
constexpr float ELEMENT_SIZE = 160;

// Makes a child object with one image and returns the image. The shown flag sets only the child's
// own active state, so a hidden child stays hidden when the root is switched on.
Engine::Image* AddImage(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                        Engine::Vector2 position, const std::string& sprite, Engine::Color color,
                        bool shown = true) {
    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = static_cast<Engine::RectTransform*>(go->GetTransform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    auto* image = go->AddComponent<Engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    // These graphics lie over the root that carries the button, so they are kept from taking
    // pointer hits themselves.
    image->SetRaycastTarget(false);
    go->SetActive(shown);
    return image;
}

Engine::GameObject* BuildElementView(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>(
        BottomBarElementUIViewFactory::TEMPLATE_NAME, parent);
    // Woken only once every part is in place, so the view finds its button and icon.
    root->SetActive(false);
    static_cast<Engine::RectTransform*>(root->GetTransform())->SetSizeDelta({ELEMENT_SIZE, ELEMENT_SIZE});
    Engine::Transform* t = root->GetTransform();

    BottomBarElementUIView::Parts parts;
    parts.background = root->AddComponent<Engine::Image>();
    parts.background->SetSprite("Panel");
    parts.background->SetColor({0.96f, 0.91f, 0.85f, 1});
    // Background, detail and inner detail shrink from 160 to 148 to 128, leaving rims of 6 and
    // then 10 units a side when centred.
    parts.backgroundDetail =
        AddImage("BackgroundDetail", t, {148, 148}, {0, 0}, "Button", {0.91f, 0.64f, 0.24f, 1});
    parts.backgroundInnerDetail =
        AddImage("BackgroundInnerDetail", t, {128, 128}, {0, 0}, "Panel", {1.0f, 0.97f, 0.92f, 1});
    // The sprite is a starting value; SetElementType picks the icon of the actual panel.
    parts.elementIcon =
        AddImage("ElementIcon", t, {96, 96}, {0, 6}, "BottomBarUpgradeIcon", Engine::Color::White());
    parts.padlock =
        AddImage("Padlock", t, {52, 52}, {46, -46}, "BottomBarPadlock", Engine::Color::White(), false);
    parts.overlay =
        AddImage("Overlay", t, {ELEMENT_SIZE, ELEMENT_SIZE}, {0, 0}, "White", {0, 0, 0, 0.3f}, false);
    parts.button = root->AddComponent<ButtonBehaviourUI>();

    auto* view = root->AddComponent<BottomBarElementUIView>();
    view->SetParts(parts);
    // Filled by position: upgrade, quests, bestiary, stages. All four are strings, so a swapped
    // pair would still compile and show the wrong icon.
    view->SetIcons(
        {"BottomBarUpgradeIcon", "BottomBarQuestsIcon", "BottomBarBestiaryIcon", "BottomBarStagesIcon"});
    view->SetIconColors(Engine::Color::White(), {1.0f, 0.93f, 0.55f, 1});
    // Also by position: background, inner detail, highlight, icon.
    view->SetLockedColors({{0.62f, 0.62f, 0.62f, 1},
                           {0.75f, 0.75f, 0.75f, 1},
                           {0.5f, 0.5f, 0.5f, 1},
                           {0.45f, 0.45f, 0.45f, 1}});
    root->SetActive(true);
    return root;
}

}  // namespace

void BottomBarTemplates::Register() {
    Engine::Resources::RegisterPrefab(BottomBarElementUIViewFactory::TEMPLATE_NAME, &BuildElementView);
}
