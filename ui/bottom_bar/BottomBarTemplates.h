#pragma once

/// The authored content of the bottom bar: the template "BottomBarElementUIView".
class BottomBarTemplates {
public:
    /// Registers the templates; a later call replaces them.
    static void Register();
};
