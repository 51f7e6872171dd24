#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "persistence/crypto/ICryptographer.h"

namespace Quorvane::Persistence {

/// Encrypts and decrypts texts (the save file's text).
class IStringCryptographer : public ICryptographer<std::string> {
public:
    /// Receives an encrypted text piece by piece, in order.
    using TextSink = std::function<void(std::string_view piece)>;
    /// Sets the next piece of a plain text and answers true, or answers false at its end.
    using TextPieces = std::function<bool(std::string_view& piece)>;

    /// Encrypt of the text the pieces join into, handed to `sink` in pieces that join into Encrypt's
    /// text. A cryptographer that can work a piece at a time encrypts each as it comes and never holds
    /// either text whole; this one joins the pieces first.
    virtual void EncryptPiecesTo(const TextPieces& pieces, const TextSink& sink) {
        std::string value;
        std::string_view piece;
        while (pieces(piece))
            value += piece;
        sink(Encrypt(value));
    }
};

}  // namespace Quorvane::Persistence
