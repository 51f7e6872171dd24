#pragma once

/// Drives the language selection.
class ILanguageUIController {
public:
    virtual ~ILanguageUIController() = default;
};
