#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Persistence {

/// The JSON text of a save as one flush wrote it, kept in the pieces it was written in, with the span of
/// its model: the model's text is joined only when asked, on whichever thread needs it.
class FlushedText {
public:
    using Piece = std::shared_ptr<const std::string>;

    void Add(Piece piece) {
        size += piece->size();
        pieces.push_back(std::move(piece));
    }
    /// Marks the model's text as all but the first `before` and the last `after` bytes.
    void SetModelSpan(std::size_t before, std::size_t after) {
        modelBefore = before;
        modelAfter = after;
    }
    /// Whether the text begins with `start`.
    bool StartsWith(std::string_view start) const {
        std::size_t matched = 0;
        for (const Piece& piece : pieces) {
            if (matched == start.size())
                break;
            const std::size_t n = std::min(piece->size(), start.size() - matched);
            if (std::string_view(*piece).substr(0, n) != start.substr(matched, n))
                return false;
            matched += n;
        }
        return matched == start.size();
    }
    /// Whether the text ends with `end`.
    bool EndsWith(std::string_view end) const {
        std::size_t matched = 0;
        for (auto piece = pieces.rbegin(); piece != pieces.rend() && matched < end.size(); ++piece) {
            const std::string_view text = **piece;
            const std::size_t n = std::min(text.size(), end.size() - matched);
            if (text.substr(text.size() - n) != end.substr(end.size() - matched - n, n))
                return false;
            matched += n;
        }
        return matched == end.size();
    }
    /// The model's text.
    std::string ModelText() const {
        std::string text;
        if (size < modelBefore + modelAfter)
            return text;
        text.reserve(size - modelBefore - modelAfter);
        std::size_t at = 0;
        const std::size_t end = size - modelAfter;
        for (const Piece& piece : pieces) {
            const std::size_t from = at < modelBefore ? modelBefore - at : 0;
            const std::size_t to = at + piece->size() > end ? (end > at ? end - at : 0) : piece->size();
            if (from < to)
                text.append(*piece, from, to - from);
            at += piece->size();
        }
        return text;
    }

private:
    std::vector<Piece> pieces;
    std::size_t size = 0;
    std::size_t modelBefore = 0;
    std::size_t modelAfter = 0;
};

}  // namespace Quorvane::Persistence
