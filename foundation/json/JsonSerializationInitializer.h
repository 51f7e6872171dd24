#pragma once

namespace Quorvane::Serialization {

/// Installs the one set of JSON settings of the process (see foundation/json/Json.h) before anything is
/// read. The settings are fixed and stateless, so serialization on worker threads needs no further set-up.
class JsonSerializationInitializer {
public:
    /// Makes the global settings the default of every serialization; calling it again does nothing.
    static void Initialize();
    /// Whether Initialize has run in this process.
    static bool IsInitialized();
};

}  // namespace Quorvane::Serialization
