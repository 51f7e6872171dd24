#pragma once

#include "foundation/providers/IDateTimeProvider.h"

namespace Quorvane::Testing {

/// A wall clock that answers the instants the test sets; all three start at 2123-04-05 06:07:08.009 (an
/// obviously made-up instant that the clock's time points can hold).
class TestDateTimeProvider final : public IDateTimeProvider {
public:
    /// 2123-04-05 06:07:08.009 UTC, the start of all three values.
    static TimePoint StartInstant();

    TestDateTimeProvider() : utcNow(StartInstant()), now(utcNow), today(utcNow) {}

    TimePoint UtcNow() const override { return utcNow; }
    TimePoint Now() const override { return now; }
    TimePoint Today() const override { return today; }

    void SetUtcNow(TimePoint value) { utcNow = value; }
    void SetNow(TimePoint value) { now = value; }
    void SetToday(TimePoint value) { today = value; }

private:
    TimePoint utcNow;
    TimePoint now;
    TimePoint today;
};

}  // namespace Quorvane::Testing
