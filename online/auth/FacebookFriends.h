#pragma once

#include <vector>

#include "online/auth/FacebookFriend.h"

namespace Quorvane::Facebook {

/// The friend list as the Graph API returns it (up to 1000 asked).
struct FacebookFriends {
    std::vector<FacebookFriend> FriendList;

    VELMORA_JSON_RECORD_FIELDS(FacebookFriends, VELMORA_JSON_FIELD_NAMED(FriendList, "data"))
};

}  // namespace Quorvane::Facebook
