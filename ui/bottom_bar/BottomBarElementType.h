#pragma once

#include <cstdint>

/// The meta panels a bottom-bar element can stand for.
enum class BottomBarElementType : std::int32_t { Upgrade = 0, Quests = 1, Bestiary = 2, Stages = 3 };

/// The element type's name, as written in messages.
inline const char* NameOf(BottomBarElementType type) {
    switch (type) {
        case BottomBarElementType::Upgrade:
            return "Upgrade";
        case BottomBarElementType::Quests:
            return "Quests";
        case BottomBarElementType::Bestiary:
            return "Bestiary";
        case BottomBarElementType::Stages:
            return "Stages";
    }
    return "?";
}
