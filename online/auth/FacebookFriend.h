/*
 * Holds one friend-list entry, filled from JSON under the Graph API's field names and read by the
 * social features through the general profile interface.
 */
#pragma once

#include <string>

#include "online/auth/FacebookPicture.h"
#include "online/auth/ISocialProfile.h"

namespace Quorvane::Facebook {

/// One entry of the player's Facebook friend list.
struct FacebookFriend final : ISocialProfile {
    std::string FriendId;
    std::string FirstName;
    FacebookPicture FriendPicture;

    std::string Id() const override { return FriendId; }
    std::string Name() const override { return FirstName; }
    // The reference points into this record, so it must not be used after the record is gone.
    const IUserPicture& Picture() const override { return FriendPicture; }

    VELMORA_JSON_RECORD_FIELDS(FacebookFriend, VELMORA_JSON_FIELD_NAMED(FriendId, "id"),
                               VELMORA_JSON_FIELD_NAMED(FirstName, "first_name"),
                               VELMORA_JSON_FIELD_NAMED(FriendPicture, "picture"))
};

}  // namespace Quorvane::Facebook
