#include "engine/core/CachedCast.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine::detail {

namespace {

// The tables of one thread. Kept out of thread-local storage itself: every thread's copy of that storage
// is written when the thread starts, so a hundred questions' tables there would cost each thread
// that never asks one a hundred kilobytes.
struct ThreadCastTables {
    std::vector<std::pair<CastEntry**, std::unique_ptr<CastEntry[]>>> tables;
    ~ThreadCastTables();
};

thread_local bool castTablesGone = false;
thread_local ThreadCastTables castTables;

ThreadCastTables::~ThreadCastTables() {
    // A cast asked later on this thread, by another thread-local's destructor, goes uncached.
    castTablesGone = true;
    for (auto& [slot, table] : tables)
        *slot = nullptr;
}

}  // namespace

CastEntry* CastTableFor(CastEntry*& slot) {
    if (castTablesGone)
        return nullptr;
    castTables.tables.emplace_back(&slot, std::make_unique<CastEntry[]>(kCastSlots));
    slot = castTables.tables.back().second.get();
    return slot;
}

}  // namespace Engine::detail
