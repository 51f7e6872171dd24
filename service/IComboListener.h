#pragma once

/// Takes the combo into account (the tables and the waiter).
class IComboListener {
public:
    virtual ~IComboListener() = default;
};
