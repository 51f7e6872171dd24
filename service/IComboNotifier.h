#pragma once

/// Tells when the rush boost starts and ends.
class IComboNotifier {
public:
    virtual ~IComboNotifier() = default;
};
