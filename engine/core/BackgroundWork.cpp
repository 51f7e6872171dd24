#include "engine/core/BackgroundWork.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {
namespace {

std::atomic<bool> frameLocked{false};

struct Registry {
    std::mutex mutex;
    int nextToken = 1;
    std::vector<std::pair<int, BackgroundWork::Settler>> settlers;
};

Registry& Sources() {
    // Never destroyed: pools and services unregister from their own static destructors.
    static Registry* registry = new Registry();
    return *registry;
}

}  // namespace

void BackgroundWork::SetFrameLocked(bool value) {
    frameLocked = value;
}
bool BackgroundWork::FrameLocked() {
    return frameLocked;
}

int BackgroundWork::Register(Settler settler) {
    auto& r = Sources();
    std::lock_guard lock(r.mutex);
    int token = r.nextToken++;
    r.settlers.emplace_back(token, std::move(settler));
    return token;
}

void BackgroundWork::Unregister(int token) {
    auto& r = Sources();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.settlers, [token](const auto& entry) { return entry.first == token; });
}

void BackgroundWork::Settle() {
    // One source's work may give another something to do (a service completion posting a job), so the pass
    // repeats until a whole pass found nothing.
    for (bool ranAny = true; ranAny;) {
        ranAny = false;
        std::vector<Settler> snapshot;
        {
            auto& r = Sources();
            std::lock_guard lock(r.mutex);
            for (const auto& entry : r.settlers)
                snapshot.push_back(entry.second);
        }
        for (const auto& settle : snapshot)
            ranAny = settle() || ranAny;
    }
}

}  // namespace Engine
