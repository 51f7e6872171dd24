#pragma once

#include "app/session/IApplicationState.h"

/// Answers the session from the process's quit flag and the loading scene.
class ApplicationState final : public IApplicationState {
public:
    bool IsQuitting() const override;
    bool IsLoading() const override;
};
