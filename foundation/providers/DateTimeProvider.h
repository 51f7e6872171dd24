#pragma once

#include "foundation/providers/IDateTimeProvider.h"

namespace Quorvane {

/// Reads the system clock; local dates follow the system's time zone.
class DateTimeProvider : public IDateTimeProvider {
public:
    /// The default provider, made on first use and kept for the process.
    static DateTimeProvider& Instance();

    TimePoint UtcNow() const override;
    TimePoint Now() const override;
    TimePoint Today() const override;

    /// The instant local midnight began on the local date of `instant`.
    static TimePoint LocalMidnight(TimePoint instant);
};

}  // namespace Quorvane
