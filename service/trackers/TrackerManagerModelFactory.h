/*
 * Declares the one entry point for making a map's trackers, so callers depend on the interfaces
 * and not on the concrete classes.
 */
#pragma once

#include <memory>

#include "floor/central/ICustomerCentralModel.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "foundation/providers/ITimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "service/trackers/ITrackerManagerModel.h"

/// Builds a map's trackers, whose countdowns run on `runner` by `timeProvider`'s frame time.
struct TrackerManagerModelFactory {
    // The result keeps references to all four arguments, so they must outlive it; the caller owns
    // the result.
    static std::unique_ptr<ITrackerManagerModel> Create(ICustomerCentralModel& customerCentral,
                                                        ICustomerManagerModel& customerManager,
                                                        ICoroutineRunner& runner,
                                                        Quorvane::ITimeProvider& timeProvider);
};
