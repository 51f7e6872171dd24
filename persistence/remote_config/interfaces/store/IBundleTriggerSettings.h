#pragma once

#include <cstdint>

enum class TriggerType : std::int32_t;

/// When an offer is put forward.
class IBundleTriggerSettings {
public:
    virtual ~IBundleTriggerSettings() = default;
    /// Type.
    virtual TriggerType Type() const = 0;
    /// Counted stage ends needed.
    virtual int Amount() const = 0;
};
