#pragma once

/// Taps on customer groups and tables.
class ICustomerInteractionHandler {
public:
    virtual ~ICustomerInteractionHandler() = default;
    /// Forgets the selected group.
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};
