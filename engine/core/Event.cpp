#include "engine/core/Event.h"

#include <algorithm>
#include <utility>

namespace Engine::detail {

// One published state of the list. `refs` counts the list's own hold (while it is published or kept
// for reuse) and each snapshot's; the block is freed when the last one lets go.
struct EventListeners::Snapshot::Block {
    std::atomic<std::size_t> refs{1};
    // Set when the list is destroyed while a snapshot still holds the block.
    std::atomic<bool> orphaned{false};
    List items;
};

namespace {
const EventListeners::List noListeners;
}  // namespace

EventListeners::Snapshot::Snapshot(Snapshot&& other) noexcept
    : owner(std::exchange(other.owner, nullptr)), block(std::exchange(other.block, nullptr)) {}

EventListeners::Snapshot::~Snapshot() {
    if (block == nullptr)
        return;
    const std::size_t before = block->refs.fetch_sub(1, std::memory_order_acq_rel);
    if (before == 1) {
        delete block;
        return;
    }
    // The last snapshot of a block that has been replaced lets go of the listeners it kept (the list
    // itself still holds the block, to reuse it).
    if (before == 2 && !block->orphaned.load(std::memory_order_acquire) &&
        owner->current.load(std::memory_order_acquire) != block)
        owner->ReleaseIdle();
}

const EventListeners::List& EventListeners::Snapshot::Listeners() const {
    return block != nullptr ? block->items : noListeners;
}

EventListeners::EventListeners() = default;

EventListeners::~EventListeners() {
    std::lock_guard lock(mutex);
    const auto drop = [](Block* block) {
        if (block == nullptr)
            return;
        block->orphaned.store(true, std::memory_order_release);
        Unref(block);
    };
    drop(current.load(std::memory_order_relaxed));
    for (Block* block : retired)
        drop(block);
    retired.clear();
}

void EventListeners::Unref(Block* block) {
    if (block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete block;
}

EventListeners::Snapshot EventListeners::TakeSnapshot() const {
    while (true) {
        Block* block = current.load(std::memory_order_acquire);
        if (block == nullptr)
            return Snapshot();
        block->refs.fetch_add(1, std::memory_order_acquire);
        // Still the published block: a change publishes a new one and never writes to a block that is
        // published or held, so the listeners stay as they are while the snapshot lives. (A block is
        // freed only after the list is destroyed, so the count above never touches freed memory.)
        if (current.load(std::memory_order_acquire) == block)
            return Snapshot(this, block);
        Unref(block);
    }
}

template <class Change>
void EventListeners::ChangeList(Change&& change) {
    Block* const published = current.load(std::memory_order_relaxed);
    // Room to keep the published block is made first, so that nothing can fail once the new one is out.
    retired.reserve(retired.size() + 1);
    Block* next = nullptr;
    for (auto it = retired.begin(); it != retired.end(); ++it) {
        if ((*it)->refs.load(std::memory_order_acquire) == 1) {
            next = *it;
            retired.erase(it);
            break;
        }
    }
    if (next == nullptr)
        next = new Block();
    try {
        if (published != nullptr)
            next->items = published->items;
        else
            next->items.clear();
        change(next->items);
    } catch (...) {
        retired.push_back(next);
        throw;
    }
    current.store(next, std::memory_order_release);
    count.store(next->items.size(), std::memory_order_release);
    if (published != nullptr)
        retired.push_back(published);
    ReleaseIdleLocked();
}

void EventListeners::ReleaseIdleLocked() const {
    for (Block* block : retired) {
        if (block->refs.load(std::memory_order_acquire) == 1)
            block->items.clear();
    }
}

void EventListeners::ReleaseIdle() const {
    std::lock_guard lock(mutex);
    ReleaseIdleLocked();
}

EventToken EventListeners::Insert(const void* owner, const Key& key, ErasedCall call,
                                  std::shared_ptr<const void> handler) {
    std::lock_guard lock(mutex);
    const EventToken id = ++lastId;
    ChangeList([&](List& items) { items.push_back(Listener{id, owner, key, call, std::move(handler)}); });
    return id;
}

void EventListeners::Remove(EventToken token) {
    std::lock_guard lock(mutex);
    const Block* published = current.load(std::memory_order_relaxed);
    if (published == nullptr || std::none_of(published->items.begin(), published->items.end(),
                                             [token](const Listener& l) { return l.id == token; }))
        return;
    ChangeList([token](List& items) {
        items.erase(
            std::find_if(items.begin(), items.end(), [token](const Listener& l) { return l.id == token; }));
    });
}

void EventListeners::RemoveKeyed(const void* owner, const Key& key) {
    std::lock_guard lock(mutex);
    const Block* published = current.load(std::memory_order_relaxed);
    if (published == nullptr)
        return;
    const auto& items = published->items;
    for (auto i = items.size(); i-- > 0;) {
        if (items[i].owner == owner && items[i].key == key) {
            ChangeList([i](List& next) { next.erase(next.begin() + static_cast<std::ptrdiff_t>(i)); });
            return;
        }
    }
}

void EventListeners::Clear() {
    std::lock_guard lock(mutex);
    const Block* published = current.load(std::memory_order_relaxed);
    if (published == nullptr || published->items.empty())
        return;
    ChangeList([](List& items) { items.clear(); });
}

}  // namespace Engine::detail
