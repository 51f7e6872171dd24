#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"

namespace Quorvane::Facebook {

/// The details of a profile picture as the Graph API gives them.
struct FacebookPictureData {
    /// Address of the 128 × 128 picture.
    std::string Url;
    /// The service's placeholder picture.
    bool IsSilhouette = false;
    /// Identifies the picture; a different key is a different picture.
    std::string CacheKey;

    VELMORA_JSON_RECORD_FIELDS(FacebookPictureData, VELMORA_JSON_FIELD_NAMED(Url, "url"),
                               VELMORA_JSON_FIELD_NAMED(IsSilhouette, "is_silhouette"),
                               VELMORA_JSON_FIELD_NAMED(CacheKey, "cache_key"))
};

}  // namespace Quorvane::Facebook
