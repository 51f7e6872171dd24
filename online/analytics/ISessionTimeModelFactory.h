#pragma once

#include "common/analytics/IAnalytics.h"
#include "online/analytics/ISessionTimeModel.h"
#include "persistence/IPersistence.h"

#include <memory>

class ICoroutineRunner;

class ISessionTimeModelFactory {
public:
    virtual ~ISessionTimeModelFactory() = default;
    virtual std::unique_ptr<ISessionTimeModel> Create(IAnalytics& analytics, ICoroutineRunner* runner,
                                                      IPersistence& persistence) = 0;
};
