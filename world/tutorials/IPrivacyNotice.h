#pragma once

/// The privacy notice the first launch shows over the first stage until it can have been read.
class IPrivacyNotice {
public:
    virtual ~IPrivacyNotice() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
