#pragma once

/// The narrator.
class ICompanionModel {
public:
    virtual ~ICompanionModel() = default;
    virtual void Dispose() = 0;
};
