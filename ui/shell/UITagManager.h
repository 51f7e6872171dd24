#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class ITaggedUI;

/// The registry of tagged elements: switching a tag off hides every element that carries it, switching
/// it on shows them again. Tag states are remembered for elements that register later.
class UITagManager {
public:
    UITagManager();

    /// Registers an element with tags (one without tags is ignored); an element carrying a tag that
    /// is off is hidden at once, and tags never seen before are recorded as on.
    void SubscribeElement(ITaggedUI* item);
    /// Forgets the element; nothing when it is not registered.
    void UnsubscribeElement(ITaggedUI* item);
    /// Records the tag's state and shows or hides every registered element carrying it, in
    /// registration order.
    void SetTagActive(const std::string& tag, bool active);
    /// True only when the tag is recorded and on.
    bool IsTagActive(const std::string& tag) const;
    /// True when at least one of the tags is active; false for none.
    bool IsAnyTagActive(const std::vector<std::string>& tags) const;

private:
    std::vector<ITaggedUI*> taggedUIs;
    std::unordered_map<std::string, bool> tagStates;
};
