#pragma once

/// Shows the idle hints.
class IPlayerHelperManagerView {
public:
    virtual ~IPlayerHelperManagerView() = default;
};
