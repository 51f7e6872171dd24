#pragma once

/// The table limits of a restaurant.
class ICustomerCentralSettings {
public:
    virtual ~ICustomerCentralSettings() = default;
    /// The number of tables.
    virtual int MaxTables() const = 0;
    /// The fewest seats a table has.
    virtual int MinTableLevel() const = 0;
    /// The most seats a table has.
    virtual int MaxTableLevel() const = 0;
};
