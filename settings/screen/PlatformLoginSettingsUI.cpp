/*
 * Sets the row's icon and name on each activation, skipping a missing part.
 */
#include "settings/screen/PlatformLoginSettingsUI.h"

void PlatformLoginSettingsUI::OnEnable() {
    if (Engine::Image* image = icon.Get())
        image->SetSprite(GOOGLE_PLAY_ICON);
    if (TextLocalizer* name = platformName.Get())
        name->SetTerm(GOOGLE_PLAY_GAMES_TERM);
}
