#pragma once

#include <string>
#include <string_view>

#include "foundation/json/Json.h"

/// Digests of objects: the Base64 text of the MD5 digest of a stable serialisation of the object.
class MD5Hash {
public:
    /// The digest of the instance's JSON text (the game's one JSON form, so equal records give equal
    /// digests).
    template <class T>
    static std::string GetMD5Hash(const T& instance) {
        return OfBytes(Quorvane::Json::Serialize(instance));
    }

    /// The Base64 text of the 16-byte MD5 digest of the bytes.
    static std::string OfBytes(std::string_view bytes);
};
