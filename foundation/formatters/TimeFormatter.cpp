#include "foundation/formatters/TimeFormatter.h"

#include <memory>

#include "foundation/formatters/DefaultTimeLocalizer.h"
#include "platform/localization/LocalizationPackage.h"

namespace Quorvane::Formatters {

namespace {
std::unique_ptr<BaseTimeFormatter> MakeFormatter() {
    return std::make_unique<BaseTimeFormatter>(DefaultTimeLocalizer());
}
}  // namespace

const BaseTimeFormatter& TimeFormatter::Formatter() {
    // A language change is the localisation package's localize event, which the player's language
    // choice raises once the package shows the new language. The formatter is dropped there and
    // built again on its next use, so a change costs nothing until a duration is shown. The event
    // outlives this holder, as the holder touches it first.
    struct Holder {
        std::unique_ptr<BaseTimeFormatter> formatter;
        Holder() {
            Platform::LocalizationPackage::OnLocalize().Add([this] { formatter.reset(); });
        }
    };
    static Holder holder;
    if (!holder.formatter)
        holder.formatter = MakeFormatter();
    return *holder.formatter;
}

std::string TimeFormatter::NoBreak(const std::string& text) {
    return "<nobr>" + text + "</nobr>";
}

std::string TimeFormatter::Format(double durationInSeconds, TimeFormatterUnit units) {
    return NoBreak(Formatter().Format(durationInSeconds, units));
}
std::string TimeFormatter::Format(TimeSpan duration, TimeFormatterUnit units) {
    return NoBreak(Formatter().Format(duration, units));
}
std::string TimeFormatter::FormatSingleUnit(double durationInSeconds, TimeFormatterUnit unit) {
    return NoBreak(Formatter().FormatSingleUnit(durationInSeconds, unit));
}
std::string TimeFormatter::FormatSingleUnit(TimeSpan duration, TimeFormatterUnit unit) {
    return NoBreak(Formatter().FormatSingleUnit(duration, unit));
}
std::string TimeFormatter::FormatSingleUnit(double durationInSeconds) {
    return NoBreak(Formatter().FormatSingleUnit(durationInSeconds));
}
std::string TimeFormatter::FormatSingleUnit(TimeSpan duration) {
    return NoBreak(Formatter().FormatSingleUnit(duration));
}

}  // namespace Quorvane::Formatters
