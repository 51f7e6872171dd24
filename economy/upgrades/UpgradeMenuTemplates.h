#pragma once

/// The upgrade menu's templates: the screen "UpgradeManagerUIPopup" with its purchase popup, the two
/// sections "UpgradeMenu/DishCategory" and "UpgradeMenu/CookCategory" and the card
/// "UpgradeMenu/UpgradeButton".
namespace UpgradeMenuTemplates {
/// Registers every template; safe to call again.
void Register();
/// The seconds of the screen's and the popup's "Enter" clip.
inline constexpr float ENTER_CLIP_LENGTH = 0.25f;
}  // namespace UpgradeMenuTemplates
