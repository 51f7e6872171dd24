#pragma once

// A customer manager that raises its events when told, over the real groups and tables of the floor's
// test fixture, and a clock whose frames last a set time.

#include <memory>
#include <stdexcept>

#include "floor/tests/CustomerManagerDouble.h"
#include "floor/tests/LineTestSupport.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "foundation/providers/ITimeProvider.h"

namespace TrackerTesting {

/// Every frame lasts `frame` seconds of game time.
class SteppedClock final : public Quorvane::ITimeProvider {
public:
    explicit SteppedClock(float frame) : frame(frame) {}
    float Time() const override { return 0; }
    float DeltaTime() const override { return frame; }
    float TimeScale() const override { return 1; }
    void SetTimeScale(float) override {}

    float frame;
};

using FloorTesting::TestCustomerManager;

}  // namespace TrackerTesting
