#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "ui/kit/localization/TextLocalizer.h"

/// The platform-login row of the settings panel: names the platform game service with its icon.
class PlatformLoginSettingsUI final : public Engine::Behaviour {
public:
    static constexpr const char* GOOGLE_PLAY_ICON = "GooglePlayIcon";
    /// Never shown on this platform.
    static constexpr const char* GAME_CENTER_ICON = "GameCenterIcon";
    static constexpr const char* GOOGLE_PLAY_GAMES_TERM = "Generic/generic_google_play_games";

    /// Template data.
    void SetParts(Engine::Image* iconValue, TextLocalizer* nameValue) {
        icon = iconValue;
        platformName = nameValue;
    }

protected:
    /// Shows the Google Play icon and name whenever the row becomes active.
    void OnEnable() override;

private:
    Engine::Weak<Engine::Image> icon;
    Engine::Weak<TextLocalizer> platformName;
};
