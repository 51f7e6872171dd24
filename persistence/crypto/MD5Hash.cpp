/*
 * Computes an MD5 digest with OpenSSL and returns it as Base64 text, 24 characters for the 16
 * bytes.
 */
#include "persistence/crypto/MD5Hash.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "engine/core/Exceptions.h"
#include "persistence/crypto/Base64.h"

namespace {

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

std::string MD5Hash::OfBytes(std::string_view bytes) {
    std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The tests run left to right and stop at the first failure, so a null context is never used
    // and digest is read only after it has been filled.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1) {
        ERR_clear_error();
        throw Engine::InvalidOperationException("Could not compute an MD5 digest.");
    }
    return Quorvane::Persistence::Base64::Encode(
        std::string_view(reinterpret_cast<const char*>(digest), length));
}
