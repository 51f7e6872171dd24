#include "settings/feedback/Email.h"

#include <cctype>

std::string Email::EscapeURL(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Email::GetEmailString(const std::string& to, const std::string& subject, const std::string& body) {
    return "mailto:" + to + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
}
