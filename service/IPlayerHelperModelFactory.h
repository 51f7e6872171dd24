#pragma once

/// Makes the idle hints.
class IPlayerHelperModelFactory {
public:
    virtual ~IPlayerHelperModelFactory() = default;
};
