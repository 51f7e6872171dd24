#pragma once

#include <string>

/// Mail links for the feedback mail.
struct Email {
    /// "mailto:" + to + "?subject=" + the escaped subject + "&body=" + the escaped body.
    static std::string GetEmailString(const std::string& to, const std::string& subject,
                                      const std::string& body);
    /// Escapes text for a URL query; spaces become "%20".
    static std::string EscapeURL(const std::string& text);
};
