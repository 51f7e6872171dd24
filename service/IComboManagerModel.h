#pragma once

#include "service/IComboListener.h"
#include "service/IComboNotifier.h"

/// The combo and rush of one map.
class IComboManagerModel : public IComboListener, public IComboNotifier {
public:
    /// Stops the score routine.
    virtual void Dispose() = 0;
};
