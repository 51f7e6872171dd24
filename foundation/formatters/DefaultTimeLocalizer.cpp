/*
 * Looks up the four unit texts once, at construction, and stores them, so the getters can hand out
 * references to members.
 */
#include "foundation/formatters/DefaultTimeLocalizer.h"

#include "platform/localization/LocalizationPackage.h"

namespace {
std::string Translate(const char* term) {
    return Platform::LocalizationPackage::Translate(term).value_or("");
}
}  // namespace

DefaultTimeLocalizer::DefaultTimeLocalizer()
    : days(Translate(DayTerm)),
      hours(Translate(HourTerm)),
      minutes(Translate(MinuteTerm)),
      seconds(Translate(SecondTerm)) {}
