#pragma once

#include <atomic>
#include <memory>

namespace Quorvane::Threading {

/// Counts an owner's asynchronous operations that are still running, so the owner can let them finish
/// before it goes away. Each operation holds a token; copies share it, and the operation counts as over
/// when the last copy is dropped. The count outlives the owner, so a late token is harmless.
class PendingWork {
public:
    using Token = std::shared_ptr<void>;

    Token Begin() {
        count->fetch_add(1);
        return Token(nullptr, [count = count](void*) { count->fetch_sub(1); });
    }
    bool Idle() const { return count->load() == 0; }

private:
    std::shared_ptr<std::atomic<int>> count = std::make_shared<std::atomic<int>>(0);
};

}  // namespace Quorvane::Threading
