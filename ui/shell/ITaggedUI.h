#pragma once

#include <set>
#include <string>

/// An element that the UI tag registry can hide and show by tag.
class ITaggedUI {
public:
    virtual ~ITaggedUI() = default;
    /// The element's tags, or null when it has none (it then never joins the registry).
    virtual const std::set<std::string>* UITags() const = 0;
    /// Shows or hides the element.
    virtual void SetActive(bool active) = 0;
};
