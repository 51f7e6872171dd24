#pragma once

/// Something that holds listeners, routines or views until it is disposed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// Stops routines and removes listeners; later calls do nothing.
    virtual void Dispose() = 0;
};
