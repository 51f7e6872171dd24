#pragma once

class ITaggedUI;

/// How a tagged element joins and leaves the running session's tag registry.
class ITaggedUIExtensions {
public:
    /// Registers the element with the session's registry. An element without tags needs no
    /// registry; one with tags while no session runs is an InvalidOperationException.
    static void SubscribeSelf(ITaggedUI& element);
    /// Unregisters the element when a session runs; nothing otherwise.
    static void UnsubscribeSelf(ITaggedUI& element);
};
