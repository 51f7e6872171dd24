#pragma once

#include <string>

#include "foundation/lazy/ILazy.h"
#include "settings/language/ILanguageUIController.h"
#include "settings/language/LanguageSelectionUIView.h"

class IGameSettingsModel;
class ISoundEffectsModel;

/// Opens the language popup and applies the language chosen in it.
class LanguageUIController final : public ILanguageUIController {
public:
    /// Subscribes to the popup when it already exists.
    LanguageUIController(IGameSettingsModel& model, Quorvane::Lazy::ILazy<LanguageSelectionUIView>& view,
                         ISoundEffectsModel& audioModel);
    ~LanguageUIController() override;

    /// Makes the popup on first use with the enabled languages, marks the active one, plays the popup
    /// sound and opens it.
    void Enable() override;
    /// Stops listening to the popup and closes it.
    void Disable() override;

private:
    void Subscribe();
    void OnLanguageButtonClick(const std::string& code);

    IGameSettingsModel& model;
    Quorvane::Lazy::ILazy<LanguageSelectionUIView>& view;
    ISoundEffectsModel& audioModel;
    bool built = false;
};
