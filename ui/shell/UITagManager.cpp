/*
 * Keeps a list of UI elements and an on/off state per tag, and pushes state changes to the
 * elements. Subscribing applies the states already recorded, while switching a tag records its
 * state and then walks a copy of the list. The pointers are not owned, so an element must
 * unsubscribe before it is destroyed.
 */
#include "ui/shell/UITagManager.h"

#include <algorithm>

#include "ui/shell/ITaggedUI.h"

UITagManager::UITagManager() {
    taggedUIs.reserve(20);
    tagStates.reserve(10);
}

void UITagManager::SubscribeElement(ITaggedUI* item) {
    if (item == nullptr)
        return;
    const std::set<std::string>* tags = item->UITags();
    if (tags == nullptr)
        return;
    taggedUIs.push_back(item);
    // Copied: hiding the element runs its hooks, which may change its tags.
    const std::set<std::string> snapshot = *tags;
    for (const std::string& tag : snapshot) {
        auto found = tagStates.find(tag);
        if (found == tagStates.end())
            tagStates.emplace(tag, true);
        else if (!found->second)
            item->SetActive(false);
    }
}

void UITagManager::UnsubscribeElement(ITaggedUI* item) {
    auto found = std::find(taggedUIs.begin(), taggedUIs.end(), item);
    if (found != taggedUIs.end())
        taggedUIs.erase(found);
}

void UITagManager::SetTagActive(const std::string& tag, bool active) {
    // Stored before the walk, so an element that a hook subscribes meanwhile meets the new state.
    tagStates[tag] = active;
    // Showing or hiding runs hooks that may register or unregister elements.
    const std::vector<ITaggedUI*> snapshot = taggedUIs;
    for (ITaggedUI* item : snapshot) {
        // An earlier element's hook may have unregistered this one, so the pointer is looked up
        // before it is dereferenced.
        if (std::find(taggedUIs.begin(), taggedUIs.end(), item) == taggedUIs.end())
            continue;
        const std::set<std::string>* tags = item->UITags();
        if (tags != nullptr && tags->count(tag) > 0)
            item->SetActive(active);
    }
}

bool UITagManager::IsTagActive(const std::string& tag) const {
    auto found = tagStates.find(tag);
    // An unrecorded tag reads as inactive here, although subscribing an element with it records it
    // as on.
    return found != tagStates.end() && found->second;
}

bool UITagManager::IsAnyTagActive(const std::vector<std::string>& tags) const {
    return std::any_of(tags.begin(), tags.end(), [this](const std::string& tag) { return IsTagActive(tag); });
}
