/*
 * Builds the upgrade menu's object trees in code and registers one builder function per resource
 * path. The small helpers make a button, a payment button, a badge or a level bar; the Build
 * functions place these under a root and hand the resulting pointers to the view component through
 * SetParts. The card, the popup and the screen are wired while their root is switched off, because
 * components such as UpgradePurchaseButton hook up their clicks in OnEnable and need their parts
 * by then. Sibling order matters throughout: an object made later draws over the earlier ones
 * beside it.
 */
#include "economy/upgrades/UpgradeMenuTemplates.h"

#include <string>

#include "common/ads/IAdModel.h"
#include "economy/upgrades/UpgradeButtonUIView.h"
#include "economy/upgrades/UpgradeCategoryUIView.h"
#include "economy/upgrades/UpgradeManagerUIView.h"
#include "economy/upgrades/UpgradePurchasePopup.h"
#include "economy/upgrades/UpgradeRewardAdView.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/layout/CompanionKeepClear.h"
#include "ui/kit/layout/CustomGridIndexer.h"
#include "ui/kit/localization/TextLocalizer.h"
#include "ui/shell/CloseButton.h"

namespace {

// Localization terms rather than display text: AddBadge gives them to a TextLocalizer.
constexpr const char* kMaxBadgeTerm = "Main/upgrade_badge_max";
constexpr const char* kNewBadgeTerm = "Main/upgrade_badge_new";

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector2;
using ViewBuilder::AddImage;
using ViewBuilder::AddText;
using ViewBuilder::Centred;

// Black at 60 percent opacity, the tint of the plain "White" sprite behind the popup's panel.
const Engine::Color kDim{0, 0, 0, 0.6f};
constexpr Vector2 kCardSize{160, 220};
// Room below a row of cards for the payment buttons that hang under each card.
constexpr float kFooterRoom = 180;
constexpr Vector2 kPayButtonSize{150, 44};

// The state's name must stay "Enter", which UpgradePurchasePopup::PlayEnter plays by name. The
// clip gets only a name and a length here, so what it contributes is the 0.25 seconds that the
// opening waits.
Engine::Animator* AddEnterClip(GameObject* go) {
    auto* animator = go->AddComponent<Engine::Animator>();
    Engine::AnimationClip enter;
    enter.name = "Enter";
    enter.length = UpgradeMenuTemplates::ENTER_CLIP_LENGTH;
    animator->AddState("Enter", enter);
    return animator;
}

// Makes a button with its face on the same object. A caller that passes `label` gets a text child
// back through it, empty until someone sets it; without it the button is a bare sprite, as for the
// close and info buttons. The child must keep the name "Label", since BuildButton finds the ad
// button's text by it.
ButtonBehaviourUI* AddButton(const std::string& name, Transform* parent, Vector2 offset, Vector2 size,
                             const std::string& sprite, Engine::Text** label = nullptr, float fontSize = 20) {
    GameObject* go = Centred(name, parent, offset, size);
    AddImage(go, sprite);
    auto* button = go->AddComponent<ButtonBehaviourUI>();
    // The text box is inset by 12 and 10, so a 150 x 44 payment button has 138 x 34 for its price.
    if (label != nullptr) {
        *label =
            AddText(Centred("Label", go->GetTransform(), {0, 0}, {size.x - 12, size.y - 10}), "", fontSize);
        // A label stands in the middle of its button, and a long one (German runs longer) shrinks to fit.
        (*label)->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
        (*label)->SetAutoSizing(true);
        (*label)->SetFontSizeRange(12, fontSize);
    }
    return button;
}

// The greyed overlay takes the button's own sprite so that its shape matches;
// UpgradePurchaseButton::SetFace later changes both together. UpgradePurchaseButton subscribes in
// OnEnable only if it already has its button, so this has to be called under a root that is
// switched off.
UpgradePurchaseButton* AddPurchaseButton(const std::string& name, Transform* parent, Vector2 offset,
                                         Vector2 size, const std::string& sprite) {
    Engine::Text* label = nullptr;
    ButtonBehaviourUI* button = AddButton(name, parent, offset, size, sprite, &label);
    // A price the player cannot pay shows greyed.
    button->SetNotInteractableOverlay(ViewBuilder::AddDisabledLook(button->GetGameObject(), sprite));
    auto* purchase = button->GetGameObject()->AddComponent<UpgradePurchaseButton>();
    purchase->SetParts(label, button);
    return purchase;
}

/// A badge: its shape with a word on it in the player's language.
void AddBadge(const std::string& name, Transform* parent, Vector2 offset, Vector2 size,
              const std::string& sprite, const char* term) {
    GameObject* go = Centred(name, parent, offset, size);
    // The badge lies over the card's button without being its child, so its shape must let taps
    // through.
    AddImage(go, sprite)->SetRaycastTarget(false);
    // The word is at most 70 percent of the badge's height, 14 for the 20 high "MaxBadge" and 28
    // for the 40 high "New", and shrinks down to 8 on one line when a translation is long.
    Engine::Text* word = AddText(ViewBuilder::Stretched("Label", go->GetTransform()), "", size.y * 0.7f);
    word->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    word->SetWordWrapping(false);
    word->SetAutoSizing(true);
    word->SetFontSizeRange(8, size.y * 0.7f);
    word->GetGameObject()->AddComponent<TextLocalizer>()->SetTerm(term);
}

/// A bar of two filled images: the next level's share behind the reached share.
UpgradeFillground* AddFill(const std::string& name, Transform* parent, Vector2 offset, Vector2 size) {
    GameObject* bar = Centred(name, parent, offset, size);
    AddImage(bar, "UpgradeFillBack");
    // Made before the reached image so that it lies behind it. At level 2 of 5 the reached share
    // is 0.4 and the next 0.6, and the strip seen between them is what the upgrade adds.
    auto* next = AddImage(ViewBuilder::Stretched("Next", bar->GetTransform()), "UpgradeFillNext");
    next->SetFillMethod(Engine::FillMethod::Horizontal);
    next->SetRaycastTarget(false);
    auto* reached = AddImage(ViewBuilder::Stretched("Reached", bar->GetTransform()), "UpgradeFill");
    reached->SetFillMethod(Engine::FillMethod::Horizontal);
    reached->SetRaycastTarget(false);
    auto* fill = bar->AddComponent<UpgradeFillground>();
    // The reached image goes first, the reverse of the order in which the two are made.
    fill->SetParts(reached, next);
    return fill;
}

// Assembles one card: the look and its state blocks under "Body", the payment buttons hanging
// below, and the view and grid indexer on the root.
GameObject* BuildButton(Transform* parent) {
    GameObject* root = ViewBuilder::Sized("UpgradeButton", parent, {0.5f, 0.5f}, kCardSize);
    // Off until all parts are set, so that the payment buttons' OnEnable finds their buttons and
    // subscribes.
    root->SetActive(false);
    UpgradeButtonUIView::Parts parts;
    GameObject* body = ViewBuilder::Stretched("Body", root->GetTransform());
    parts.objectContainer = body->GetTransform();
    Transform* inside = body->GetTransform();
    GameObject* outline = ViewBuilder::Stretched("Outline", inside);
    AddImage(outline, "UpgradeCardOutline")->SetRaycastTarget(false);
    parts.outlines.push_back(outline);
    // Six units smaller than the card both ways, 154 x 214, which leaves a rim of 3 units of the
    // outline showing around it.
    GameObject* card = Centred("UpgradeCard", inside, {0, 0}, {kCardSize.x - 6, kCardSize.y - 6});
    AddImage(card, "UpgradeCard");
    parts.button = card->AddComponent<ButtonBehaviourUI>();
    // Covers the whole card as a later sibling of the button, so it would swallow the card's taps
    // if it were a raycast target.
    parts.selection = ViewBuilder::Stretched("Selection", inside);
    AddImage(parts.selection, "UpgradeCardSelected")->SetRaycastTarget(false);
    auto* icon = AddImage(Centred("Icon", inside, {0, 55}, {80, 80}), "White");
    icon->SetRaycastTarget(false);
    parts.upgradeIcons.push_back(icon);

    // "Upgradable", "Max" and "Empty" share one 150 x 60 spot, so two of them shown together would
    // overlap.
    parts.upgradable = Centred("Upgradable", inside, {0, -40}, {150, 60});
    parts.fillground = AddFill("Fill", parts.upgradable->GetTransform(), {0, 18}, {140, 14});
    parts.upgradeBonusText =
        AddText(Centred("Bonus", parts.upgradable->GetTransform(), {0, -10}, {150, 30}), "", 16);
    parts.max = Centred("Max", inside, {0, -40}, {150, 60});
    AddBadge("MaxBadge", parts.max->GetTransform(), {0, 18}, {60, 20}, "UpgradeMax", kMaxBadgeTerm);
    parts.maxBonusText = AddText(Centred("Bonus", parts.max->GetTransform(), {0, -10}, {150, 30}), "", 16);
    parts.empty = Centred("Empty", inside, {0, -40}, {150, 60});
    AddBadge("New", parts.empty->GetTransform(), {0, 0}, {60, 40}, "UpgradeNew", kNewBadgeTerm);

    // The arrow and the plus sit in the same top right corner; the info button has the left one to
    // itself.
    parts.notificationArrow = Centred("NotificationArrow", inside, {60, 90}, {30, 30});
    AddImage(parts.notificationArrow, "UpgradeArrow")->SetRaycastTarget(false);
    parts.plusOverlay = Centred("PlusOverlay", inside, {60, 90}, {30, 30});
    AddImage(parts.plusOverlay, "UpgradePlus")->SetRaycastTarget(false);
    parts.infoButton = AddButton("InfoButton", inside, {-60, 90}, {30, 30}, "UpgradeInfo");

    // The payment buttons hang under the card; their group's height is the footer kept in view.
    GameObject* group = ViewBuilder::Sized("PurchaseButtons", inside, {0.5f, 0}, {kCardSize.x, 190});
    auto* groupRect = static_cast<Engine::RectTransform*>(group->GetTransform());
    // With the pivot at its top edge and the anchor at the card's bottom, the group grows
    // downwards when UpdateHeight changes its height. The 190 it starts with is what UpdateHeight
    // gives for the coin button alone, 90 + 100.
    groupRect->SetPivot({0.5f, 1});
    groupRect->SetAnchoredPosition({0, 0});
    Transform* buttons = group->GetTransform();
    // Moves each button's anchor from the group's centre to its top, so that a change of the
    // group's height does not shift the buttons.
    auto payButton = [&](const std::string& name, float y, const std::string& sprite) {
        UpgradePurchaseButton* button = AddPurchaseButton(name, buttons, {0, 0}, kPayButtonSize, sprite);
        auto* rect = static_cast<Engine::RectTransform*>(button->GetTransform());
        rect->SetAnchorMin({0.5f, 1});
        rect->SetAnchorMax({0.5f, 1});
        rect->SetAnchoredPosition({0, y});
        return button;
    };
    // Steps of 50 between buttons 44 high leave a gap of 6.
    auto* soft = payButton("SoftCurrencyButton", -30, "UpgradeCoinButton");
    auto* hard = payButton("HardCurrencyButton", -80, "UpgradeGemButton");
    auto* ad = payButton("RewardedAdButton", -130, "UpgradeAdButton");
    // The free upgrade's button says what it costs: watching an ad.
    ad->GetTransform()->Find("Label")->GetGameObject()->AddComponent<TextLocalizer>()->SetTerm(
        IAdModel::ORIGINAL_BUTTON_TERM);
    parts.purchaseButtonGroup = group->AddComponent<UpgradePurchaseButtonGroup>();
    parts.purchaseButtonGroup->SetParts(groupRect, soft, hard, ad);
    parts.indexer = root->AddComponent<CustomGridIndexer>();
    // The parts are moved away here, so every field has to be filled before this line.
    root->AddComponent<UpgradeButtonUIView>()->SetParts(std::move(parts));
    // Only now may OnEnable run: the payment buttons and the view have their parts.
    root->SetActive(true);
    return root;
}

// Assembles one section, a title above a grid that the cards go into. `label` is just the title's
// first text; Register passes an empty one.
GameObject* BuildCategory(Transform* parent, const char* name, const std::string& label) {
    GameObject* root = ViewBuilder::Sized(name, parent, {0.5f, 1}, {500, 400});
    auto* layout = root->AddComponent<Engine::VerticalLayoutGroup>();
    // The layout takes the title's and the grid's heights from their own preferred sizes, so a
    // section grows with its rows of cards; without forced expansion, spare height is not shared
    // out between them.
    layout->SetChildControlHeight(true);
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandHeight(false);
    layout->SetSpacing(8);
    Engine::Text* title =
        AddText(ViewBuilder::Sized("Name", root->GetTransform(), {0.5f, 1}, {500, 36}), label, 26);
    GameObject* grid = ViewBuilder::Sized("Upgrades", root->GetTransform(), {0.5f, 1}, {500, 340});
    auto* cells = grid->AddComponent<Engine::GridLayoutGroup>();
    cells->SetCellSize(kCardSize);
    // The gap between rows holds the payment buttons of the row above. With the bottom padding,
    // one row needs 220 + 180 = 400 and two rows need 2 * 220 + 2 * 180 = 800.
    cells->SetSpacing({10, kFooterRoom});
    // The last row's payment buttons hang below it too.
    Engine::RectOffset padding;
    padding.bottom = static_cast<int>(kFooterRoom);
    cells->SetPadding(padding);
    cells->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Three cards fill the section's width exactly: 3 * 160 + 2 * 10 = 500. A change of the card
    // size, the spacing or the count has to keep that sum.
    cells->SetConstraintCount(3);
    root->AddComponent<UpgradeCategoryUIView>()->SetParts(grid->GetTransform(), title);
    return root;
}

// Assembles the confirmation popup over the whole screen. It is returned switched off;
// UpgradePurchasePopup::Open switches it on.
UpgradePurchasePopup* BuildPurchasePopup(Transform* parent) {
    GameObject* root = ViewBuilder::Stretched("UpgradePurchasePopup", parent);
    root->SetActive(false);
    AddImage(ViewBuilder::Stretched("Dim", root->GetTransform()), "White", kDim);
    GameObject* panel = Centred("Panel", root->GetTransform(), {0, 0}, {460, 420});
    AddImage(panel, "Panel");
    // The narrator speaks over the popup during the upgrade tutorial; it keeps the title and price readable.
    panel->AddComponent<CompanionKeepClear>();
    Transform* inside = panel->GetTransform();
    UpgradePurchasePopup::Parts parts;
    parts.title = AddText(Centred("Title", inside, {0, 170}, {420, 40}), "", 28);
    // The white square stays until SetIcons brings a sprite.
    parts.currentItem = AddImage(Centred("CurrentItem", inside, {-90, 80}, {100, 100}), "White");
    parts.currentItem->SetRaycastTarget(false);
    AddImage(Centred("Arrow", inside, {0, 80}, {40, 30}), "Right_Arrow")->SetRaycastTarget(false);
    parts.upgradedItem = AddImage(Centred("UpgradedItem", inside, {90, 80}, {100, 100}), "White");
    parts.upgradedItem->SetRaycastTarget(false);
    parts.fillground = AddFill("Fill", inside, {0, 10}, {300, 16});
    parts.description = AddText(Centred("Description", inside, {0, -30}, {420, 30}), "", 20);
    parts.infoText = AddText(Centred("Info", inside, {0, -70}, {420, 36}), "", 22);
    parts.purchaseButton =
        AddPurchaseButton("PurchaseButton", inside, {0, -150}, {220, 64}, "UpgradeCoinButton");
    // SetButtonCurrency picks between these two names; an empty one would leave the button's face
    // unchanged.
    parts.coinFace = "UpgradeCoinButton";
    parts.gemFace = "UpgradeGemButton";
    Engine::Text* adLabel = nullptr;
    ButtonBehaviourUI* adButton =
        AddButton("UpgradeRewardAd", inside, {0, -150}, {220, 64}, "UpgradeAdButton", &adLabel);
    auto* adTerm = adLabel->GetGameObject()->AddComponent<TextLocalizer>();
    adTerm->SetTerm(IAdModel::ORIGINAL_BUTTON_TERM);
    parts.upgradeRewardAd = adButton->GetGameObject()->AddComponent<UpgradeRewardAdView>();
    parts.upgradeRewardAd->SetButtonParts(adButton, adTerm);
    // It has the same place and size as the purchase button, so the two must not show together;
    // the controller's Setup decides which one does.
    adButton->GetGameObject()->SetActive(false);
    // The corner of the 460 x 420 panel lies at 230, 210 from its centre, and the button reaches
    // to 228, 208, just inside.
    ButtonBehaviourUI* close = AddButton("CloseButton", inside, {200, 180}, {56, 56}, "Close");
    parts.closeButton = close->GetGameObject()->AddComponent<CloseButton>();
    parts.animator = AddEnterClip(root);
    auto* popup = root->AddComponent<UpgradePurchasePopup>();
    popup->SetParts(parts);
    return popup;
}

// Assembles the whole screen: background, scrolling list, close button and, on top of them, the
// purchase popup. It is returned switched off.
GameObject* BuildScreen(Transform* parent) {
    GameObject* root = ViewBuilder::Stretched("UpgradeManagerUIView", parent);
    root->SetActive(false);
    AddImage(root, "UpgradeMenuBackground");
    UpgradeManagerUIView::Parts parts;
    GameObject* scroll = ViewBuilder::Stretched("ScrollView", root->GetTransform());
    auto* scrollRect = static_cast<Engine::RectTransform*>(scroll->GetTransform());
    // The cards start below the HUD's top bar, which stays over the menu so that the coins it spends show.
    scrollRect->SetOffsetMax({-10, -195});
    // The offsets are insets from the screen's edges: 10 at each side, 195 at the top and 20 at
    // the bottom.
    scrollRect->SetOffsetMin({10, 20});
    // An invisible face, so that a drag anywhere in the list scrolls it, between the cards too.
    AddImage(scroll, "White", Engine::Color{1, 1, 1, 0});
    parts.scrollRect = scroll->AddComponent<Engine::ScrollRect>();
    // Cards scrolled past the view's top edge go under the top bar, neither drawn nor tapped there.
    scroll->AddComponent<Engine::RectMask2D>();
    // Anchored at the view's top, a content 1600 high has to sit 800 lower for its top edge to
    // meet the view's.
    GameObject* content =
        ViewBuilder::Sized("Content", scroll->GetTransform(), {0.5f, 1}, {500, 1600}, {0, -800});
    auto* layout = content->AddComponent<Engine::VerticalLayoutGroup>();
    // Heights come from the sections themselves, while the widths are left alone so that each
    // keeps its 500.
    layout->SetChildControlHeight(true);
    layout->SetChildControlWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetSpacing(20);
    parts.contentPanel = static_cast<Engine::RectTransform*>(content->GetTransform());
    parts.scrollRect->SetContent(parts.contentPanel);
    parts.scrollRect->SetHorizontal(false);
    parts.categoriesContainer = content->GetTransform();
    // Made after the scroll view, so it lies above the list and gets its taps first. The helper
    // centres it; the anchors below move it to the top right corner.
    ButtonBehaviourUI* close = AddButton("CloseButton", root->GetTransform(), {0, 0}, {56, 56}, "Close");
    auto* closeRect = static_cast<Engine::RectTransform*>(close->GetTransform());
    closeRect->SetAnchorMin({1, 1});
    closeRect->SetAnchorMax({1, 1});
    // Low enough under the screen's top that the tutorial's hand, up and left of it, shows whole.
    closeRect->SetAnchoredPosition({-40, -62});
    parts.closeButton = close->GetGameObject()->AddComponent<CloseButton>();
    // Added last, so the popup and its dim cover the list and the close button.
    parts.purchasePopup = BuildPurchasePopup(root->GetTransform());
    parts.animator = AddEnterClip(root);
    root->AddComponent<UpgradeManagerUIView>()->SetParts(parts);
    return root;
}

}  // namespace

// Hands over the builders under the paths by which the templates are loaded, so a path changed
// here must change wherever it is requested. Both sections use one builder and differ only in the
// object's name.
void UpgradeMenuTemplates::Register() {
    Engine::Resources::RegisterPrefab("UpgradeManagerUIPopup", BuildScreen);
    Engine::Resources::RegisterPrefab("UpgradeMenu/DishCategory", [](Transform* parent) {
        return BuildCategory(parent, "DishCategory", "");
    });
    Engine::Resources::RegisterPrefab("UpgradeMenu/CookCategory", [](Transform* parent) {
        return BuildCategory(parent, "CookCategory", "");
    });
    Engine::Resources::RegisterPrefab("UpgradeMenu/UpgradeButton", BuildButton);
}
