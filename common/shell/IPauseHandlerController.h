#pragma once

/// Keeps the pause overlay in step with the pause.
class IPauseHandlerController {
public:
    virtual ~IPauseHandlerController() = default;
    /// Stops following the model and the view.
    virtual void Dispose() = 0;
};
