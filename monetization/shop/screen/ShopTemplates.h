#pragma once

class BadgeBundleOfferView;
class PopupBundleOfferView;
class ShopBottomBarView;
class ShopView;
namespace Engine {
class Transform;
}

/// The shop's views: the screen with its three sections, the entries and the bundle card (registered
/// templates), the bottom bar's button, the saga map's bundle badge and the bundle popup.
namespace ShopTemplates {

inline constexpr const char* GEM_PACK_TEMPLATE = "ShopItemView";
inline constexpr const char* DAILY_DEAL_TEMPLATE = "DailyDealsItemView";
inline constexpr const char* BUNDLE_CARD_TEMPLATE = "BundleOfferView";

/// Registers the entries' and the card's templates.
void Register();
/// The shop screen, closed, filling the parent.
ShopView* BuildShop(Engine::Transform* parent);
/// The shop button filling the parent bar.
ShopBottomBarView* BuildBottomBarButton(Engine::Transform* parent);
/// The bundle badge at the right edge of the parent, hidden.
BadgeBundleOfferView* BuildBadge(Engine::Transform* parent);
/// The bundle popup, closed, filling the parent.
PopupBundleOfferView* BuildPopupBundleOffer(Engine::Transform* parent);

}  // namespace ShopTemplates
