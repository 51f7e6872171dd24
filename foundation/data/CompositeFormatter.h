#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/args.h>
#include <fmt/format.h>

#include "foundation/numbers/CultureInfo.h"

namespace Quorvane {

/// Fills "{0}", "{1}" … placeholders of a format text (fmt's replacement-field syntax, "{{" and "}}"
/// for braces). Arguments that the text does not name are ignored; a placeholder beyond the arguments
/// or a malformed text is a FormatException, never undefined behaviour.
class CompositeFormatter {
public:
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return VFormat(format, fmt::make_format_args(args...));
    }

    /// As Format, with `provider` as the calling thread's culture while the text is built.
    template <class... Args>
    static std::string Format(const CultureInfo& provider, std::string_view format, const Args&... args) {
        CultureScope scope(provider);
        return VFormat(format, fmt::make_format_args(args...));
    }

    /// The argument-array form: argument i fills "{i}".
    static std::string Format(std::string_view format, const std::vector<std::string>& args);
    static std::string Format(const CultureInfo& provider, std::string_view format,
                              const std::vector<std::string>& args);

    /// Format over already-packed arguments.
    static std::string VFormat(std::string_view format, fmt::format_args args);

private:
    /// Makes a culture current on this thread until the scope ends.
    class CultureScope {
    public:
        explicit CultureScope(const CultureInfo& culture) : previous(CultureInfo::CurrentCulture()) {
            CultureInfo::SetCurrentCulture(culture);
        }
        ~CultureScope() { CultureInfo::SetCurrentCulture(previous); }
        CultureScope(const CultureScope&) = delete;
        CultureScope& operator=(const CultureScope&) = delete;

    private:
        CultureInfo previous;
    };
};

}  // namespace Quorvane
