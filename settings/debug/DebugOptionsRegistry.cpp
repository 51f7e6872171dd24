/*
 * Keeps the debug options in registration order and answers reads, writes and presses by name.
 * Get, Set and Press go through Require, which turns an unknown name or the wrong kind into an
 * ArgumentException before a handler is called. ByCategory hands out pointers into the same
 * storage, so its result must not outlive Clear.
 */
#include "settings/debug/DebugOptionsRegistry.h"

#include <algorithm>
#include <climits>

#include "engine/core/Exceptions.h"

DebugOptionsRegistry& DebugOptionsRegistry::Instance() {
    static DebugOptionsRegistry registry;
    return registry;
}

void DebugOptionsRegistry::Add(DebugOption option) {
    // A replaced option is overwritten in place, so it keeps its position and its address;
    // pointers handed out earlier then read the new contents.
    for (auto& existing : options) {
        if (existing->name == option.name) {
            *existing = std::move(option);
            return;
        }
    }
    // Each option has its own allocation, so growing the vector leaves pointers from Find and
    // ByCategory valid.
    options.push_back(std::make_unique<DebugOption>(std::move(option)));
}

const DebugOption* DebugOptionsRegistry::Find(const std::string& name) const {
    for (const auto& option : options)
        if (option->name == name)
            return option.get();
    return nullptr;
}

std::vector<std::pair<std::string, std::vector<const DebugOption*>>> DebugOptionsRegistry::ByCategory()
    const {
    std::vector<std::pair<std::string, std::vector<const DebugOption*>>> groups;
    for (const auto& option : options) {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& group) { return group.first == option->category; });
        if (it == groups.end()) {
            groups.push_back({option->category, {}});
            it = groups.end() - 1;
        }
        it->second.push_back(option.get());
    }
    for (auto& group : groups)
        std::stable_sort(group.second.begin(), group.second.end(),
                         [](const DebugOption* a, const DebugOption* b) {
                             // Options without an order count as INT_MAX, and the stable sort
                             // keeps ties as registered: orders none, 1, 0 come out as 0, 1, none.
                             return a->sortOrder.value_or(INT_MAX) < b->sortOrder.value_or(INT_MAX);
                         });
    return groups;
}

const DebugOption& DebugOptionsRegistry::Require(const std::string& name, bool button) const {
    const DebugOption* option = Find(name);
    if (option == nullptr)
        throw Engine::ArgumentException("No debug option is named '" + name + "'");
    if ((option->kind == DebugOption::Kind::Button) != button)
        throw Engine::ArgumentException("The debug option '" + name + "' is " +
                                        (button ? "a property, not a button" : "a button, not a property"));
    return *option;
}

double DebugOptionsRegistry::Get(const std::string& name) const {
    return Require(name, false).get();
}

void DebugOptionsRegistry::Set(const std::string& name, double value) const {
    Require(name, false).set(value);
}

void DebugOptionsRegistry::Press(const std::string& name) const {
    Require(name, true).press();
}

void DebugOptionsRegistry::Clear() {
    options.clear();
}
