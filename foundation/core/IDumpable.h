#pragma once

#include <string>

/// Something a debug tool can print whole.
class IDumpable {
public:
    virtual ~IDumpable() = default;
    /// The object's state as indented JSON text.
    virtual std::string GetDump() const = 0;
};
