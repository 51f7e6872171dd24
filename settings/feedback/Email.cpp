/*
 * Builds mailto links in which only the subject and body are escaped; the address goes in exactly
 * as given.
 */
#include "settings/feedback/Email.h"

#include "foundation/extensions/UrlEscaping.h"

std::string Email::EscapeURL(const std::string& text) {
    return Quorvane::Utils::EscapeUrl(text);
}

std::string Email::GetEmailString(const std::string& to, const std::string& subject,
                                  const std::string& body) {
    return "mailto:" + to + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
}
