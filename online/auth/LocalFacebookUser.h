#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "online/auth/FacebookFriends.h"

namespace Quorvane::Facebook {

/// The player's Facebook profile, read from the Graph API's answer to the sign-in handler's query, with
/// the permissions of the access token it was read with.
struct LocalFacebookUser final : ISocialProfile {
    static constexpr const char* FRIENDS_PERMISSION = "user_friends";

    std::string id;
    std::string first_name;
    FacebookPicture picture;
    FacebookFriends friends;
    /// The permissions of the access token (not part of the reply).
    std::vector<std::string> Permissions;

    std::string Id() const override { return id; }
    std::string Name() const override { return first_name; }
    const IUserPicture& Picture() const override { return picture; }
    const FacebookFriends& Friends() const { return friends; }
    /// The token lets the game read the friend list.
    bool AllowsFriendList() const {
        return std::find(Permissions.begin(), Permissions.end(), FRIENDS_PERMISSION) != Permissions.end();
    }

    VELMORA_JSON_RECORD(LocalFacebookUser, id, first_name, picture, friends)
};

}  // namespace Quorvane::Facebook
