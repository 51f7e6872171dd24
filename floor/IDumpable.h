#pragma once

#include <string>

/// Something that can describe its state for debugging.
class IDumpable {
public:
    virtual ~IDumpable() = default;
    /// One "Name: value" line per value, each ending in a line feed.
    virtual std::string GetDump() const = 0;
};
