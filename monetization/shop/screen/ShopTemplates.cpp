/*
 * Builds the shop's UI trees in code. Small helpers make labels, buttons, grids and section
 * frames; the builders above them collect the pieces in a Parts struct and hand it to a view
 * component. Gem packs, daily deals and bundle cards are registered as prefabs, and the shop and
 * the popup refer to them by template name, so Register has to run before an entry is
 * instantiated. The remaining builders are called directly and return the view they attached.
 */
#include "monetization/shop/screen/ShopTemplates.h"

#include <array>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetization/ads/placements/BaseAdModel.h"
#include "monetization/shop/bundles/BadgeBundleOfferView.h"
#include "monetization/shop/bundles/BundleOfferView.h"
#include "monetization/shop/bundles/PopupBundleOfferView.h"
#include "monetization/shop/bundles/ShopBundleOfferView.h"
#include "monetization/shop/deals/DailyDealsItemRewardAdView.h"
#include "monetization/shop/deals/DailyDealsItemView.h"
#include "monetization/shop/deals/ShopDailyDealsView.h"
#include "monetization/shop/gems/ShopHardCurrencyView.h"
#include "monetization/shop/kit/ShopItemView.h"
#include "monetization/shop/screen/ShopBottomBarView.h"
#include "monetization/shop/screen/ShopView.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/kit/localization/TextLocalizer.h"

namespace {

using Engine::GameObject;
using Engine::Transform;
using ViewBuilder::Centered;
using ViewBuilder::Placement;

// Three cells and two gaps take 3 * 160 + 2 * 10 = 500, which is what a 520-wide section leaves
// inside insets of 10. Deal cells have the same width for the same reason.
constexpr Engine::Vector2 kGemCell{160, 88};
constexpr Engine::Vector2 kDealCell{160, 128};
// Dark ink on the shop's light panels; white on its coloured buttons.
const Engine::Color kInk{0.2f, 0.13f, 0.08f, 1};
// Shared by the card and by its containers in the shop and in the popup, so the three stay equal.
constexpr Engine::Vector2 kCardSize{500, 170};

// The text starts empty. With a term, a TextLocalizer is added to fill it; without one, the text
// is left for other code to set, as with amounts, prices and countdowns.
Engine::Text* Label(Transform* parent, const char* name, const Placement& placement, float size,
                    const char* term = nullptr) {
    Engine::Text* text = ViewBuilder::MakeText(name, parent, placement, "", size);
    text->SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    text->SetColor(kInk);
    if (term != nullptr)
        text->GetGameObject()->AddComponent<TextLocalizer>()->SetTerm(term);
    return text;
}

Engine::Text* WhiteLabel(Transform* parent, const char* name, float size, const char* term = nullptr) {
    Engine::Text* text = Label(parent, name, ViewBuilder::Stretch, size, term);
    // Has to follow Label, which has already applied the dark ink.
    text->SetColor(Engine::Color::White());
    return text;
}

// Image and click behaviour share one object, so callers can hang a label under the button's
// transform or add further components to its game object.
ButtonBehaviourUI* Button(Transform* parent, const char* name, const Placement& placement,
                          const char* sprite) {
    Engine::Image* image = ViewBuilder::MakeImage(name, parent, placement, sprite);
    return image->GetGameObject()->AddComponent<ButtonBehaviourUI>();
}

// The column count is fixed and further entries start new rows: seven entries make rows of 3, 3
// and 1.
Engine::Transform* Grid(Transform* parent, const Placement& placement, Engine::Vector2 cell) {
    Engine::RectTransform* rect = ViewBuilder::MakeRect("Entries", parent, placement);
    auto* grid = rect->GetGameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing({10, 10});
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    return rect;
}

// A section's frame: its background, its title at the top and a loading container over the entries' place.
BaseShopSaleView::Parts Section(GameObject* root, const char* titleTerm) {
    Transform* t = root->GetTransform();
    // Only the frame's share is filled in here. The caller adds entriesContainer and entryTemplate
    // before passing the parts to SetParts.
    BaseShopSaleView::Parts parts;
    parts.background =
        ViewBuilder::MakeImage("Background", t, ViewBuilder::Stretch, "ShopSection")->GetGameObject();
    // At 36 high and centred 22 below the top edge, the title covers 4 to 40. The three sections
    // place their entries below that.
    parts.titleText = Label(t, "Title", Centered({0.5f, 1}, {400, 36}, {0, -22}), 26, titleTerm);
    GameObject* loading = ViewBuilder::Stretched("Loading", t);
    ViewBuilder::MakeDecoration("Spinner", loading->GetTransform(), Centered({0.5f, 0.5f}, {60, 60}, {0, 10}),
                                "ShopLoading");
    Label(loading->GetTransform(), "Text", Centered({0.5f, 0.5f}, {400, 30}, {0, -40}), 22,
          "Main/shop_loading");
    loading->SetActive(false);
    parts.loadingContainer = loading;
    return parts;
}

// Runs as a prefab builder, so it returns a complete root with the view attached and its parts
// set. Amount and price are created empty.
GameObject* BuildGemPack(Transform* parent) {
    GameObject* root = ViewBuilder::Sized(ShopTemplates::GEM_PACK_TEMPLATE, parent, {0.5f, 0.5f}, kGemCell);
    ViewBuilder::AddImage(root, "ShopItem");
    Transform* t = root->GetTransform();
    ShopItemView::Parts parts;
    parts.icon = ViewBuilder::MakeDecoration("Icon", t, Centered({0, 1}, {40, 40}, {30, -26}), "Hard");
    parts.amountText = Label(t, "Amount", Centered({0.5f, 1}, {100, 30}, {22, -26}), 24);
    parts.button = Button(t, "BuyButton", Centered({0.5f, 0}, {140, 32}, {0, 22}), "ShopBuyButton");
    parts.priceText = WhiteLabel(parts.button->GetTransform(), "Price", 20);
    root->AddComponent<ShopItemView>()->SetItemParts(parts);
    return root;
}

GameObject* BuildDailyDeal(Transform* parent) {
    GameObject* root =
        ViewBuilder::Sized(ShopTemplates::DAILY_DEAL_TEMPLATE, parent, {0.5f, 0.5f}, kDealCell);
    ViewBuilder::AddImage(root, "ShopItem");
    Transform* t = root->GetTransform();
    DailyDealsItemView::DealParts deal;
    deal.itemName = Label(t, "Name", Centered({0.5f, 1}, {150, 22}, {0, -14}), 18);
    // One view takes two sets: these parts match those of a gem pack, while DealParts holds what a
    // deal adds.
    ShopItemView::Parts parts;
    parts.icon = ViewBuilder::MakeDecoration("Icon", t, Centered({0, 0.5f}, {40, 40}, {40, 8}), "Energy");
    parts.amountText = Label(t, "Amount", Centered({0.5f, 0.5f}, {90, 30}, {22, 8}), 22);
    // The buy button gets a container so that it can be hidden as a whole. The ad button below
    // takes the same place, 140 x 32 at the bottom centre, and therefore starts inactive.
    GameObject* regular = ViewBuilder::Sized("RegularButton", t, {0.5f, 0}, {140, 32}, {0, 22});
    parts.button = Button(regular->GetTransform(), "BuyButton", ViewBuilder::Stretch, "ShopBuyButton");
    parts.priceText = WhiteLabel(parts.button->GetTransform(), "Price", 18);
    deal.regularButtonContainer = regular;
    ButtonBehaviourUI* adButton =
        Button(t, "RewardAdButton", Centered({0.5f, 0}, {140, 32}, {0, 22}), "RewardAdButtonBlue");
    // Made without a term because the ad view needs a pointer to the localizer, and Label does not
    // return the one it adds.
    Engine::Text* adLabel = WhiteLabel(adButton->GetTransform(), "Label", 16);
    // Offline the button reads the whole no-connection sentence, which fits the button only smaller.
    adLabel->SetAutoSizing(true);
    adLabel->SetFontSizeRange(9, 16);
    auto* adTerm = adLabel->GetGameObject()->AddComponent<TextLocalizer>();
    adTerm->SetTerm(BaseAdModel::ORIGINAL_BUTTON_TERM);
    deal.rewardAdView = adButton->GetGameObject()->AddComponent<DailyDealsItemRewardAdView>();
    deal.rewardAdView->SetButtonParts(adButton, adTerm);
    adButton->GetGameObject()->SetActive(false);
    deal.disabledOverlay =
        ViewBuilder::MakeDecoration("SoldOverlay", t, ViewBuilder::Stretch, "ShopDealOverlay")
            ->GetGameObject();
    // The overlay stretches across the whole cell, so it starts switched off.
    deal.disabledOverlay->SetActive(false);
    auto* view = root->AddComponent<DailyDealsItemView>();
    view->SetItemParts(parts);
    view->SetDealParts(deal);
    return root;
}

// `x` is measured from the card's centre. With the gems at -90 and the slots at 10 and 110, the
// centres are 100 apart and the 90-wide boxes leave gaps of 10.
BundleProduct Slot(Transform* parent, const char* name, float x) {
    GameObject* slot = ViewBuilder::Sized(name, parent, {0.5f, 0.5f}, {90, 90}, {x, 5});
    BundleProduct product;
    product.glow =
        ViewBuilder::MakeDecoration("Glow", slot->GetTransform(), ViewBuilder::Stretch, "BundleGlow");
    product.icon = ViewBuilder::MakeDecoration("Icon", slot->GetTransform(),
                                               Centered({0.5f, 0.5f}, {50, 50}, {0, 10}), "Soft0");
    product.productAmount =
        Label(slot->GetTransform(), "Amount", Centered({0.5f, 0}, {120, 24}, {0, 12}), 18);
    product.limitedTimeGlow = {0.85f, 0.7f, 1, 0.6f};
    product.oneTimeGlow = {1, 0.85f, 0.5f, 0.6f};
    return product;
}

GameObject* BuildBundleCard(Transform* parent) {
    GameObject* root =
        ViewBuilder::Sized(ShopTemplates::BUNDLE_CARD_TEMPLATE, parent, {0.5f, 0.5f}, kCardSize);
    Transform* t = root->GetTransform();
    BundleOfferView::Parts parts;
    // The card is built with the limited-time background. Textures and colours for both kinds of
    // offer travel in the parts, so one template can serve either.
    parts.bundleBackground = ViewBuilder::AddImage(root, "BundleBackgroundLimited");
    parts.potPattern =
        ViewBuilder::MakeDecoration("Pattern", t, Centered({0.5f, 0.5f}, {480, 150}), "BundlePattern");
    parts.limitedTimeBackgroundTexture = "BundleBackgroundLimited";
    parts.oneTimeBackgroundTexture = "BundleBackgroundOneTime";
    parts.limitedTimePotColor = {1, 1, 1, 0.15f};
    parts.oneTimePotColor = {1, 0.95f, 0.8f, 0.2f};
    parts.offerName = Label(t, "Name", Centered({0.5f, 1}, {300, 30}, {0, -20}), 24);
    static constexpr std::array<std::pair<CharacterType, const char*>, 6> kCompanions{{
        {CharacterType::Llama, "CompanionLlama"},
        {CharacterType::Fox, "CompanionFox"},
        {CharacterType::Dog, "CompanionDog"},
        {CharacterType::Cat, "CompanionCat"},
        {CharacterType::Kitty, "CompanionKitty"},
        {CharacterType::Tiger, "CompanionTiger"},
    }};
    // The six pictures lie on the same spot and start hidden. Each entry pairs a picture with its
    // CharacterType so that the fitting one can be found; a further type needs its own row in
    // kCompanions.
    for (const auto& [type, sprite] : kCompanions) {
        BundleCompanionEntry companion;
        companion.type = type;
        companion.picture =
            ViewBuilder::MakeDecoration(sprite, t, Centered({0, 0.5f}, {80, 80}, {55, 0}), sprite)
                ->GetGameObject();
        companion.picture.Get()->SetActive(false);
        parts.companions.push_back(companion);
    }
    GameObject* gems = ViewBuilder::Sized("Gems", t, {0.5f, 0.5f}, {90, 90}, {-90, 5});
    ViewBuilder::MakeDecoration("Icon", gems->GetTransform(), Centered({0.5f, 0.5f}, {50, 50}, {0, 10}),
                                "Hard");
    parts.gemAmount = Label(gems->GetTransform(), "Amount", Centered({0.5f, 0}, {120, 24}, {0, 12}), 18);
    // Slots carry no id, so their order in `products`, left to right, is what tells them apart.
    parts.products.push_back(Slot(t, "Product0", 10));
    parts.products.push_back(Slot(t, "Product1", 110));
    GameObject* timer = ViewBuilder::Sized("Timer", t, {1, 1}, {150, 28}, {-85, -20});
    parts.timerContainer = timer;
    parts.timeLeft = Label(timer->GetTransform(), "TimeLeft", ViewBuilder::Stretch, 18);
    parts.button = Button(t, "BuyButton", Centered({1, 0.5f}, {110, 44}, {-65, -10}), "ShopBuyButton");
    parts.priceText = WhiteLabel(parts.button->GetTransform(), "Price", 20);
    // Moved because the parts own the lists of companions and products; they must not be read
    // afterwards.
    root->AddComponent<BundleOfferView>()->SetParts(std::move(parts));
    return root;
}

}  // namespace

// Ties each template name to its builder. A new kind of entry needs a line here as well as its
// name in entryTemplate, since a section is given the name alone.
void ShopTemplates::Register() {
    Engine::Resources::RegisterPrefab(GEM_PACK_TEMPLATE, BuildGemPack);
    Engine::Resources::RegisterPrefab(DAILY_DEAL_TEMPLATE, BuildDailyDeal);
    Engine::Resources::RegisterPrefab(BUNDLE_CARD_TEMPLATE, BuildBundleCard);
}

// Bundles and gems are placed from the top edge, the daily deals from the bottom. Each section's
// container and template are set before its SetParts call, and the three section views are then
// collected in the screen's own parts.
ShopView* ShopTemplates::BuildShop(Transform* parent) {
    GameObject* root = ViewBuilder::Stretched("Shop", parent);
    root->SetActive(false);  // opened by the shop model
    ViewBuilder::AddImage(root, "ShopBackground");
    Transform* t = root->GetTransform();
    // The shop covers the HUD's top bar, so its header takes the bar's place.
    ViewBuilder::MakeImage("Header", t, Centered({0.5f, 1}, {540, 54}, {0, -60}), "ShopHeader");
    Label(t, "Title", Centered({0.5f, 1}, {400, 50}, {0, -60}), 32, "Main/shop_title")
        ->SetColor(Engine::Color::White());
    ShopView::Parts parts;
    parts.closeButton = Button(t, "CloseButton", Centered({1, 1}, {48, 48}, {-36, -60}), "Close");

    // Tall enough for the section's title above the card.
    GameObject* bundle = ViewBuilder::Sized("BundleOffers", t, {0.5f, 1}, {520, 230}, {0, -212});
    BaseShopSaleView::Parts bundleParts = Section(bundle, "Main/shop_bundle_title");
    // The 170-high card is centred 20 below the middle of the 230-high section, so it covers 50 to
    // 220 from the top and clears the title, which ends at 40.
    bundleParts.entriesContainer =
        ViewBuilder::MakeRect("Entries", bundle->GetTransform(), Centered({0.5f, 0.5f}, kCardSize, {0, -20}));
    bundleParts.entryTemplate = BUNDLE_CARD_TEMPLATE;
    parts.bundleOffers = bundle->AddComponent<ShopBundleOfferView>();
    parts.bundleOffers->SetParts(bundleParts);
    bundle->SetActive(false);  // shown while an offer is live

    GameObject* gems = ViewBuilder::Sized("HardCurrency", t, {0.5f, 1}, {520, 240}, {0, -480});
    BaseShopSaleView::Parts gemParts = Section(gems, "Main/shop_gems_title");
    gemParts.entriesContainer =
        Grid(gems->GetTransform(), Placement{{0, 0}, {1, 1}, {10, 10}, {-10, -50}}, kGemCell);
    gemParts.entryTemplate = GEM_PACK_TEMPLATE;
    parts.hardCurrencyCategory = gems->AddComponent<ShopHardCurrencyView>();
    parts.hardCurrencyCategory->SetParts(gemParts);

    GameObject* deals = ViewBuilder::Sized("DailyDeals", t, {0.5f, 0}, {520, 340}, {0, 180});
    BaseShopSaleView::Parts dealParts = Section(deals, "Main/shop_daily_deals_title");
    // The top inset is 70 here, against 50 for the gems, to make room for the countdown: 24 high
    // and centred 52 below the top, it covers 40 to 64.
    dealParts.entriesContainer =
        Grid(deals->GetTransform(), Placement{{0, 0}, {1, 1}, {10, 10}, {-10, -70}}, kDealCell);
    dealParts.entryTemplate = DAILY_DEAL_TEMPLATE;
    parts.dailyDeals = deals->AddComponent<ShopDailyDealsView>();
    parts.dailyDeals->SetParts(dealParts);
    parts.dailyDeals->SetTimeLeftText(
        Label(deals->GetTransform(), "TimeLeft", Centered({0.5f, 1}, {480, 24}, {0, -52}), 20));

    auto* view = root->AddComponent<ShopView>();
    view->SetParts(parts);
    Engine::Animator* animator = root->AddComponent<Engine::Animator>();
    Engine::AnimationClip enter;
    enter.name = "Enter";
    enter.length = 0.2f;
    animator->AddState("Enter", enter);
    view->SetAnimator(animator);
    // Comes last, so that parts and animator are both in place when it runs.
    view->Initialize();
    return view;
}

ShopBottomBarView* ShopTemplates::BuildBottomBarButton(Transform* parent) {
    ButtonBehaviourUI* button = Button(parent, "ShopButton", Centered({0.5f, 0.5f}, {220, 70}), "Button");
    Transform* t = button->GetTransform();
    ViewBuilder::MakeDecoration("Icon", t, Centered({0, 0.5f}, {50, 50}, {36, 0}), "BottomBarShopIcon");
    Label(t, "Label", Centered({0.5f, 0.5f}, {140, 50}, {24, 0}), 28, "Main/shop_button")
        ->SetColor(Engine::Color::White());
    auto* view = button->GetGameObject()->AddComponent<ShopBottomBarView>();
    // On an active object the view may be enabled before it has a button and so listen to nothing.
    // SetButton covers this by subscribing at once if the view is enabled.
    view->SetButton(button);
    return view;
}

BadgeBundleOfferView* ShopTemplates::BuildBadge(Transform* parent) {
    // The 140-high root holds a 100-high button at the top and a 30-high countdown at the bottom,
    // which leaves 10 between them.
    GameObject* root = ViewBuilder::Sized("BadgeBundleOffer", parent, {1, 0.5f}, {110, 140}, {-70, 150});
    ButtonBehaviourUI* button =
        Button(root->GetTransform(), "Button", Centered({0.5f, 1}, {100, 100}, {0, -50}), "BundleBadge");
    Engine::Text* timeLeft =
        Label(root->GetTransform(), "TimeLeft", Centered({0.5f, 0}, {110, 30}, {0, 15}), 18);
    auto* view = root->AddComponent<BadgeBundleOfferView>();
    view->SetParts(button, timeLeft);
    root->SetActive(false);  // shown while a timed offer is live
    return view;
}

// Makes two layers: the panel with the offer, and a confirmation box shown before the offer is
// left. The confirmation hangs under the root and not under the panel, so its own dimming layer
// stretches over the whole popup.
PopupBundleOfferView* ShopTemplates::BuildPopupBundleOffer(Transform* parent) {
    GameObject* root = ViewBuilder::Stretched(PopupBundleOfferView::UI_ID, parent);
    root->SetActive(false);  // opened when an offer goes live
    ViewBuilder::AddImage(root, "White", {0, 0, 0, 0.6f});
    GameObject* panel = ViewBuilder::Sized("Panel", root->GetTransform(), {0.5f, 0.5f}, {530, 330});
    ViewBuilder::AddImage(panel, "Panel");
    Transform* p = panel->GetTransform();
    Label(p, "Title", Centered({0.5f, 1}, {420, 44}, {0, -40}), 30, "Main/bundle_offer_popup_title");
    PopupBundleOfferView::Parts parts;
    parts.closeButton = Button(p, "CloseButton", Centered({1, 1}, {56, 56}, {-34, -34}), "Close");
    // A 500-wide card in a 530-wide panel leaves 15 on each side. Centred 30 below the middle, it
    // covers 110 to 280 from the top, under the title that ends at 62.
    parts.offerContainer = ViewBuilder::MakeRect("Offer", p, Centered({0.5f, 0.5f}, kCardSize, {0, -30}));
    parts.cardTemplate = ShopTemplates::BUNDLE_CARD_TEMPLATE;
    GameObject* confirmation = ViewBuilder::Stretched("Confirmation", root->GetTransform());
    ViewBuilder::AddImage(confirmation, "White", {0, 0, 0, 0.5f});
    GameObject* box = ViewBuilder::Sized("Panel", confirmation->GetTransform(), {0.5f, 0.5f}, {440, 250});
    ViewBuilder::AddImage(box, "Panel");
    Label(box->GetTransform(), "Text", Centered({0.5f, 1}, {400, 110}, {0, -70}), 24,
          "Main/bundle_offer_confirm_text");
    // Cancel and confirm refer to leaving: cancelButton carries the "keep" text and confirmButton
    // the "leave" text. Swapping the two would reverse the player's answer.
    parts.cancelButton = Button(box->GetTransform(), "CancelButton",
                                Centered({0.5f, 0}, {180, 64}, {-100, 55}), "StageButtonGreen");
    Label(parts.cancelButton->GetTransform(), "Label", ViewBuilder::Stretch, 24,
          "Main/bundle_offer_confirm_keep");
    parts.confirmButton =
        Button(box->GetTransform(), "ConfirmButton", Centered({0.5f, 0}, {180, 64}, {100, 55}), "Button");
    Label(parts.confirmButton->GetTransform(), "Label", ViewBuilder::Stretch, 24,
          "Main/bundle_offer_confirm_leave");
    confirmation->SetActive(false);
    parts.confirmationPopup = confirmation;
    auto* view = root->AddComponent<PopupBundleOfferView>();
    view->SetParts(parts);
    return view;
}
