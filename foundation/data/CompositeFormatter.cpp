/*
 * Formats text through fmt and reports fmt's format errors as FormatException. The list overloads
 * pack their strings into an argument store and end in VFormat, where the errors are translated.
 */
#include "foundation/data/CompositeFormatter.h"

#include "foundation/core/Exceptions.h"

namespace Quorvane {

std::string CompositeFormatter::VFormat(std::string_view format, fmt::format_args args) {
    try {
        return fmt::vformat(fmt::string_view(format.data(), format.size()), args);
    } catch (const fmt::format_error& e) {
        // With one argument, "{1}" matches here, while an unclosed "{0" gets the general message
        // below. The match depends on fmt's exact wording.
        if (std::string_view(e.what()) == "argument not found") {
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument list.");
        }
        throw FormatException("Input string was not in a correct format.");
    }
}

std::string CompositeFormatter::Format(std::string_view format, const std::vector<std::string>& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& arg : args)
        store.push_back(std::cref(arg));
    return VFormat(format, store);
}

std::string CompositeFormatter::Format(const CultureInfo& provider, std::string_view format,
                                       const std::vector<std::string>& args) {
    // The destructor restores the previous culture even when Format throws.
    CultureScope scope(provider);
    return Format(format, args);
}

}  // namespace Quorvane
