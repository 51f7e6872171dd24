/*
 * Passes pieces from a writer to a taker through a deque, with one mutex guarding it and the three
 * flags. The writer's calls wake the taker, which waits in Pop.
 */
#include "persistence/TextPieceQueue.h"

#include "foundation/core/Exceptions.h"

namespace Quorvane::Persistence {

void TextPieceQueue::Push(Piece piece) {
    {
        std::lock_guard lock(mutex);
        if (stopped)
            return;
        pieces.push_back(std::move(piece));
    }
    changed.notify_one();
}

void TextPieceQueue::Close() {
    {
        std::lock_guard lock(mutex);
        closed = true;
    }
    changed.notify_one();
}

void TextPieceQueue::Abandon() {
    {
        std::lock_guard lock(mutex);
        abandoned = true;
    }
    changed.notify_one();
}

bool TextPieceQueue::Pop(Piece& piece) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return abandoned || closed || !pieces.empty(); });
    // Tested before the deque, so abandoning also discards pieces still waiting.
    if (abandoned)
        throw InvalidOperationException("The text was not completed.");
    // An empty deque here means closed, because the wait is over; pieces pushed before Close are
    // handed out first.
    if (pieces.empty())
        return false;
    piece = std::move(pieces.front());
    pieces.pop_front();
    return true;
}

void TextPieceQueue::Stop() {
    std::lock_guard lock(mutex);
    stopped = true;
    pieces.clear();
}

}  // namespace Quorvane::Persistence
