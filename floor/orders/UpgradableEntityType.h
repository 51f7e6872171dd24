#pragma once

#include <cstdint>
#include <string>

/// What an upgrade improves: a table (never built as an upgradable entity), a dish or counter product, or
/// a cook.
enum class UpgradableEntityType : std::int32_t { Table = 0, OrderProduct = 1, Worker = 2 };

/// The enumerator's name ("Worker"); the number as text for a value that has no name.
inline std::string UpgradableEntityTypeName(UpgradableEntityType type) {
    switch (type) {
        case UpgradableEntityType::Table:
            return "Table";
        case UpgradableEntityType::OrderProduct:
            return "OrderProduct";
        case UpgradableEntityType::Worker:
            return "Worker";
    }
    return std::to_string(static_cast<int>(type));
}
