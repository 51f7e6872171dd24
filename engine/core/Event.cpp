#include "engine/core/Event.h"

#include <utility>

namespace Engine::detail {

EventListeners::EventListeners() : listeners(std::make_shared<List>()) {}

EventListeners::~EventListeners() = default;

EventToken EventListeners::Insert(const void* owner, const Key& key, std::shared_ptr<const void> handler) {
    std::lock_guard lock(mutex);
    auto next = std::make_shared<List>(*listeners);
    next->push_back(Listener{++lastId, owner, key, std::move(handler)});
    listeners = std::move(next);
    return lastId;
}

void EventListeners::Remove(EventToken token) {
    std::lock_guard lock(mutex);
    auto next = std::make_shared<List>(*listeners);
    for (auto it = next->begin(); it != next->end(); ++it) {
        if (it->id == token) {
            next->erase(it);
            listeners = std::move(next);
            return;
        }
    }
}

void EventListeners::RemoveKeyed(const void* owner, const Key& key) {
    std::lock_guard lock(mutex);
    for (auto i = listeners->size(); i-- > 0;) {
        const auto& l = (*listeners)[i];
        if (l.owner == owner && l.key == key) {
            auto next = std::make_shared<List>(*listeners);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            listeners = std::move(next);
            return;
        }
    }
}

void EventListeners::Clear() {
    std::lock_guard lock(mutex);
    listeners = std::make_shared<List>();
}

std::shared_ptr<const EventListeners::List> EventListeners::Snapshot() const {
    std::lock_guard lock(mutex);
    return listeners;
}

std::size_t EventListeners::Count() const {
    std::lock_guard lock(mutex);
    return listeners->size();
}

}  // namespace Engine::detail
