#pragma once

#include "engine/core/Event.h"

/// The saga map: tells when it opens and closes.
class ISagaMapModel {
public:
    virtual ~ISagaMapModel() = default;
    virtual Engine::Event<>& OnOpenSagaMap() = 0;
    virtual Engine::Event<>& OnCloseSagaMap() = 0;
};
