#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Persistence {

/// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
public:
    /// The Base64 text of the bytes.
    static std::string Encode(std::string_view bytes);
    /// The bytes of a Base64 text. Throws FormatException for anything but canonical Base64: characters
    /// outside the alphabet, whitespace, a length that is not a multiple of 4, misplaced padding.
    static std::string Decode(std::string_view text);
};

}  // namespace Quorvane::Persistence
