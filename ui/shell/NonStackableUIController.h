#pragma once

#include <vector>

class INonStackableUI;

/// Keeps a group of screen controllers apart: when one opens, every other one closes.
class NonStackableUIController {
public:
    explicit NonStackableUIController(std::vector<INonStackableUI*> uis);
    ~NonStackableUIController();
    NonStackableUIController(const NonStackableUIController&) = delete;
    NonStackableUIController& operator=(const NonStackableUIController&) = delete;

    /// Stops listening to the group.
    void Dispose();

private:
    void HandleOpen(INonStackableUI* opened);

    std::vector<INonStackableUI*> uis;
    bool disposed = false;
};
