#pragma once

/// The idle hints.
class IPlayerHelperManagerModel {
public:
    virtual ~IPlayerHelperManagerModel() = default;
};
