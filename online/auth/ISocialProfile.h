#pragma once

#include <string>

#include "online/auth/IUserPicture.h"

/// An account on a social service.
class ISocialProfile {
public:
    virtual ~ISocialProfile() = default;
    virtual std::string Id() const = 0;
    virtual std::string Name() const = 0;
    virtual const IUserPicture& Picture() const = 0;
};
