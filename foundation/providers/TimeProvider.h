#pragma once

#include "foundation/providers/ITimeProvider.h"

namespace Quorvane {

/// Reads and writes the engine's clock and time scale.
class TimeProvider : public ITimeProvider {
public:
    /// The default provider, made on first use and kept for the process.
    static TimeProvider& Instance();

    float Time() const override;
    float DeltaTime() const override;
    float TimeScale() const override;
    void SetTimeScale(float value) override;
};

}  // namespace Quorvane
