/*
 * Fills the four texts of one save card and passes its button's click on as the card's own event.
 * SetParts has to come first: it stores weak references to the texts and the button and subscribes
 * to the button. While a reference is empty, its setter does nothing and its getter returns an
 * empty string. OnDestroy ends the subscription.
 */
#include "online/cloud/CloudSaveInfoUIView.h"

#include <cstdio>
#include <ctime>

#include "platform/localization/LocalizationPackage.h"

// Every language but "de" gets the month-first date and the 12-hour clock. tm_mon counts from 0
// and tm_year from 1900, so tm_mon 0, tm_mday 31 and tm_year 124 give 1/31/2024, or 31.01.2024 in
// German.
std::pair<std::string, std::string> CloudSaveInfoUIView::ShortDateAndTime(const std::tm& local,
                                                                          const std::string& language) {
    char dateText[32];
    char timeText[32];
    if (language == "de") {
        std::snprintf(dateText, sizeof dateText, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1,
                      local.tm_year + 1900);
        std::snprintf(timeText, sizeof timeText, "%02d:%02d", local.tm_hour, local.tm_min);
    } else {
        // Hours 0 and 12 both leave remainder 0 and have to read 12: 0 gives 12 AM, 12 gives 12
        // PM, 23 gives 11 PM.
        const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
        std::snprintf(dateText, sizeof dateText, "%d/%d/%04d", local.tm_mon + 1, local.tm_mday,
                      local.tm_year + 1900);
        std::snprintf(timeText, sizeof timeText, "%d:%02d %s", hour, local.tm_min,
                      local.tm_hour < 12 ? "AM" : "PM");
    }
    return {dateText, timeText};
}

void CloudSaveInfoUIView::SetDate(std::chrono::system_clock::time_point dateTime) {
    const std::time_t t = std::chrono::system_clock::to_time_t(dateTime);
    std::tm local{};
    // Fills this call's own struct, where localtime would return a shared one that another call
    // can overwrite.
    localtime_r(&t, &local);
    const auto* package = Platform::LocalizationPackage::Current();
    // Without a localization package the card falls back to the English forms.
    const auto [dateText, timeText] = ShortDateAndTime(local, package ? package->CurrentLanguage() : "en");
    if (auto* text = date.Get())
        text->SetText(dateText);
    if (auto* text = time.Get())
        text->SetText(timeText);
}

void CloudSaveInfoUIView::SetCurrency(long long count) {
    if (auto* text = currency.Get())
        text->SetText(std::to_string(count));
}

void CloudSaveInfoUIView::SetStars(long long count) {
    if (auto* text = stars.Get())
        text->SetText(std::to_string(count));
}

void CloudSaveInfoUIView::SetParts(Engine::Text* dateText, Engine::Text* timeText, Engine::Text* currencyText,
                                   Engine::Text* starsText, ButtonBehaviourUI* buttonValue) {
    date = dateText;
    time = timeText;
    currency = currencyText;
    stars = starsText;
    button = buttonValue;
    Listen();
}

void CloudSaveInfoUIView::Listen() {
    // A non-zero token means the handler is already in place, so a repeated call adds no second
    // one.
    if (auto* b = button.Get(); b && clickToken == 0)
        clickToken = b->OnDelayedClick().Add([this] { click.Invoke(); });
}

void CloudSaveInfoUIView::OnDestroy() {
    // The handler captures this, so it must leave the button before the card is gone.
    if (auto* b = button.Get(); b && clickToken != 0)
        b->OnDelayedClick().Remove(clickToken);
    clickToken = 0;
}

namespace {
std::string TextOf(const Engine::Weak<Engine::Text>& text) {
    return text.Get() ? text.Get()->GetText() : std::string();
}
}  // namespace

std::string CloudSaveInfoUIView::DateText() const {
    return TextOf(date);
}
std::string CloudSaveInfoUIView::TimeText() const {
    return TextOf(time);
}
std::string CloudSaveInfoUIView::CurrencyText() const {
    return TextOf(currency);
}
std::string CloudSaveInfoUIView::StarsText() const {
    return TextOf(stars);
}
