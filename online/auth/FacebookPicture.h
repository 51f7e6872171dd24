#pragma once

#include "online/auth/FacebookPictureData.h"
#include "online/auth/IUserPicture.h"

namespace Quorvane::Facebook {

/// A Facebook profile picture; always a downloaded one, never a preset.
struct FacebookPicture final : IUserPicture {
    FacebookPictureData data;

    std::string Uri() const override { return data.Url; }
    std::string CacheKey() const override { return data.CacheKey; }
    bool IsSilhouette() const override { return data.IsSilhouette; }
    bool IsPreset() const override { return false; }
    std::string PresetId() const override { return {}; }

    VELMORA_JSON_RECORD(FacebookPicture, data)
};

}  // namespace Quorvane::Facebook
