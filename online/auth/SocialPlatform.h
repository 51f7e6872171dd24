#pragma once

/// The account services a player can sign in with; only PlayGames and Facebook are produced here, None
/// marks a cloud session without a connected platform.
enum class SocialPlatform {
    None = 0,
    GameCenter = 1,
    GameCenterObsolete = 2,
    PlayGames = 3,
    Facebook = 4,
    Custom = 5
};

/// The value's name as logs write it.
inline const char* SocialPlatformName(SocialPlatform platform) {
    switch (platform) {
        case SocialPlatform::None:
            return "None";
        case SocialPlatform::GameCenter:
            return "GameCenter";
        case SocialPlatform::GameCenterObsolete:
            return "GameCenterObsolete";
        case SocialPlatform::PlayGames:
            return "PlayGames";
        case SocialPlatform::Facebook:
            return "Facebook";
        case SocialPlatform::Custom:
            return "Custom";
    }
    return "Unknown";
}
