#pragma once

/// The ad network behind the ad manager, one provider per ad type.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;
};
