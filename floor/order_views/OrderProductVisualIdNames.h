#pragma once

#include <array>
#include <string>

#include "persistence/remote_config/records/GameBalanceSettings.h"

/// The names of the dish looks, in declaration order: pools and templates are named after them.
struct OrderProductVisualIdNames {
    static constexpr std::array<const char*, 34> Names{
        "TSteak",  "Marshmallow",   "BarbequeSkewer", "HotDog",     "Nuts",          "Honey",
        "Fruits",  "FishFillet",    "Waffles",        "BaconNEggs", "ButteredToast", "OrangeJuice",
        "Pretzel", "ChocolateCake", "Sandwich",       "Croissant",  "SaladBowl",     "WrapSandwich",
        "Donut",   "Coffee",        "Muffin",         "Crab",       "OctopusSkewer", "Shrimp",
        "Lobster", "CoconutWater",  "PineappleSlice", "Watermelon", "HotSoup",       "FishAndChips",
        "Salmon",  "HotChocolate",  "Fondue",         "Burger"};

    /// Every value, in declaration order.
    static std::array<OrderProductVisualId, Names.size()> Values() {
        std::array<OrderProductVisualId, Names.size()> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<OrderProductVisualId>(i);
        return values;
    }
    /// The value's name; the number as text for a value outside the declared ones.
    static std::string Name(OrderProductVisualId id) {
        const auto index = static_cast<std::size_t>(id);
        return index < Names.size() ? Names[index] : std::to_string(static_cast<int>(id));
    }
};
