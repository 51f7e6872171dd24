#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "settings/debug/DebugOption.h"

/// The options the debug console lists, by name; since C++ has no reflection, each container registers
/// its properties and buttons here. Main thread only.
class DebugOptionsRegistry {
public:
    static DebugOptionsRegistry& Instance();

    /// Adds the option, replacing one of the same name.
    void Add(DebugOption option);
    /// The option of the name, or null.
    const DebugOption* Find(const std::string& name) const;
    /// The categories in the order they were first used, each with its options by sort order.
    std::vector<std::pair<std::string, std::vector<const DebugOption*>>> ByCategory() const;

    /// The property's value; ArgumentException for an unknown name or a button.
    double Get(const std::string& name) const;
    /// Writes the property; ArgumentException for an unknown name or a button.
    void Set(const std::string& name, double value) const;
    /// Runs the button; ArgumentException for an unknown name or a property.
    void Press(const std::string& name) const;
    /// Forgets every option (tests).
    void Clear();

private:
    const DebugOption& Require(const std::string& name, bool button) const;

    std::vector<std::unique_ptr<DebugOption>> options;
};
