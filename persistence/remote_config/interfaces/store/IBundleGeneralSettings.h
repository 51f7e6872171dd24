#pragma once

/// Settings shared by all bundle offers.
class IBundleGeneralSettings {
public:
    virtual ~IBundleGeneralSettings() = default;
    /// Priority among the saga map popups.
    virtual int Priority() const = 0;
};
