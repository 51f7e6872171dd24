/*
 * Builds cultures and keeps the current one per thread. A culture is a handle to immutable shared
 * data, so copying one, as setting the current culture does, shares the strings instead of
 * duplicating them.
 */
#include "foundation/numbers/CultureInfo.h"

#include "foundation/core/Exceptions.h"

namespace Quorvane {

namespace {
CultureInfo& ThreadCurrentCulture() {
    // Initialized on each thread's first call, so a new thread starts with the invariant culture
    // whatever its creator had set.
    thread_local CultureInfo current = CultureInfo::InvariantCulture();
    return current;
}
}  // namespace

CultureInfo::CultureInfo(std::string name, std::string displayName, std::string numberDecimalSeparator,
                         std::string numberGroupSeparator) {
    if (numberDecimalSeparator.empty())
        throw ArgumentException("The decimal separator must not be empty.");
    // With equal separators a text such as "1.234" could not be told apart as a fraction or a
    // grouped number.
    if (numberDecimalSeparator == numberGroupSeparator) {
        throw ArgumentException("The decimal and group separators must differ.");
    }
    data = std::make_shared<const Data>(Data{std::move(name), std::move(displayName),
                                             std::move(numberDecimalSeparator),
                                             std::move(numberGroupSeparator)});
}

const CultureInfo& CultureInfo::InvariantCulture() {
    static const CultureInfo invariant("", "Invariant Language (Invariant Country)", ".", ",");
    return invariant;
}

// The reference is to the thread's own variable, so a later SetCurrentCulture on that thread shows
// through it; copy the culture to keep and restore it.
const CultureInfo& CultureInfo::CurrentCulture() {
    return ThreadCurrentCulture();
}

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
    ThreadCurrentCulture() = culture;
}

// Copies share their data and match by pointer; cultures built separately are equal when all four
// texts are.
bool CultureInfo::operator==(const CultureInfo& other) const {
    return data == other.data ||
           (data->name == other.data->name && data->displayName == other.data->displayName &&
            data->decimalSeparator == other.data->decimalSeparator &&
            data->groupSeparator == other.data->groupSeparator);
}

}  // namespace Quorvane
