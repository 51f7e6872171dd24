/*
 * Opens the language popup on demand and passes the clicked language code to the settings model.
 * The popup sits behind a lazy holder: construction, destruction and Disable check IsValueCreated
 * and leave an unmade popup unmade, while Enable makes it.
 */
#include "settings/language/LanguageUIController.h"

#include "common/audio/ISoundEffectsModel.h"
#include "common/options/IGameSettingsModel.h"
#include "platform/localization/LocalizationPackage.h"

LanguageUIController::LanguageUIController(IGameSettingsModel& model,
                                           Quorvane::Lazy::ILazy<LanguageSelectionUIView>& view,
                                           ISoundEffectsModel& audioModel)
    : model(model), view(view), audioModel(audioModel) {
    if (view.IsValueCreated())
        Subscribe();
}

LanguageUIController::~LanguageUIController() {
    if (view.IsValueCreated())
        view.Value().OnLanguageButtonClick().Remove(this, &LanguageUIController::OnLanguageButtonClick);
}

void LanguageUIController::Subscribe() {
    LanguageSelectionUIView& popup = view.Value();
    // Both the constructor and the first Enable can subscribe, so the handler is removed before it
    // is added; otherwise one click would change the language twice.
    popup.OnLanguageButtonClick().Remove(this, &LanguageUIController::OnLanguageButtonClick);
    popup.OnLanguageButtonClick().Add(this, &LanguageUIController::OnLanguageButtonClick);
}

void LanguageUIController::Enable() {
    // Read before Value(), which creates the popup and would make the answer true.
    const bool made = view.IsValueCreated();
    LanguageSelectionUIView& popup = view.Value();
    if (!made || !built) {
        built = true;
        // A popup that already has its entries is only subscribed again.
        if (popup.Entries().empty()) {
            auto* package = Platform::LocalizationPackage::Current();
            popup.Setup(package != nullptr ? package->KnownLanguages() : std::vector<std::string>{});
        }
        Subscribe();
    }
    popup.SetActiveLanguage(model.ActiveLanguage());
    audioModel.PlayPopup();
    popup.Open();
}

void LanguageUIController::Disable() {
    if (!view.IsValueCreated())
        return;
    LanguageSelectionUIView& popup = view.Value();
    popup.OnLanguageButtonClick().Remove(this, &LanguageUIController::OnLanguageButtonClick);
    // The handler is gone now, so the next Enable must subscribe again.
    built = false;
    if (popup.IsOpen())
        popup.Close();
}

void LanguageUIController::OnLanguageButtonClick(const std::string& code) {
    model.ChangeLanguage(code);
}
