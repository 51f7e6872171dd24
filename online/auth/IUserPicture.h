#pragma once

#include <string>

/// An account's picture on a social service.
class IUserPicture {
public:
    virtual ~IUserPicture() = default;
    virtual std::string Uri() const = 0;
    /// Identifies the picture; a different key is a different picture.
    virtual std::string CacheKey() const = 0;
    /// The service's placeholder picture.
    virtual bool IsSilhouette() const = 0;
    /// A picture of the game's own set instead of a downloaded one.
    virtual bool IsPreset() const = 0;
    virtual std::string PresetId() const = 0;
};
