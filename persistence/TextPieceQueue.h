#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace Quorvane::Persistence {

/// Hands the pieces of a text from the thread that writes it to one thread that takes them in order, so
/// the taker can work on the start of a large text while the rest is still being written.
class TextPieceQueue {
public:
    using Piece = std::shared_ptr<const std::string>;

    /// By the writer: the next piece. Dropped once the taker has stopped.
    void Push(Piece piece);
    /// By the writer: the text is complete.
    void Close();
    /// By the writer: the text will not be completed; the taker's Pop throws.
    void Abandon();
    /// By the taker: waits for the next piece; false at the end of the text. Throws
    /// InvalidOperationException when the writer abandoned it.
    bool Pop(Piece& piece);
    /// By the taker: it takes no more pieces, and later ones are dropped.
    void Stop();

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Piece> pieces;
    bool closed = false;
    bool abandoned = false;
    bool stopped = false;
};

}  // namespace Quorvane::Persistence
