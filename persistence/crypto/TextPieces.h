#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace Quorvane::Persistence {

/// Receives a text piece by piece, in order.
using TextSink = std::function<void(std::string_view piece)>;
/// Sets the next piece of a text and answers true, or answers false at its end.
using TextPieces = std::function<bool(std::string_view& piece)>;

/// The pieces of a text handed whole, as one piece.
inline TextPieces OnePiece(std::string_view text) {
    return [text, handed = false](std::string_view& piece) mutable {
        piece = text;
        return !std::exchange(handed, true);
    };
}

}  // namespace Quorvane::Persistence
