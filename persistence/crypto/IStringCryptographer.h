#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "persistence/crypto/ICryptographer.h"
#include "persistence/crypto/TextPieces.h"

namespace Quorvane::Persistence {

/// Encrypts and decrypts texts (the save file's text).
class IStringCryptographer : public ICryptographer<std::string> {
public:
    using TextSink = ::Quorvane::Persistence::TextSink;
    using TextPieces = ::Quorvane::Persistence::TextPieces;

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
