/*
 * Issues random credentials for social accounts and gives each account back once, holding the
 * unredeemed ones in a mutex-guarded map that lives in memory.
 */
#include "platform/auth/CredentialLedger.h"

#include <openssl/rand.h>

#include <cstdio>
#include <stdexcept>

namespace Platform::Auth {

CredentialLedger& CredentialLedger::Instance() {
    static CredentialLedger ledger;
    return ledger;
}

std::string CredentialLedger::Mint(const SocialAccount& account) {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("No random bytes for a credential");
    std::string credential;
    // Two digits and the terminator; byte 10 becomes "0a", so 16 bytes give 32 characters.
    char hex[3];
    for (unsigned char b : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", b);
        credential += hex;
    }
    std::lock_guard lock(mutex);
    open[credential] = account;
    return credential;
}

std::optional<SocialAccount> CredentialLedger::Redeem(const std::string& credential) {
    std::lock_guard lock(mutex);
    auto it = open.find(credential);
    if (it == open.end())
        return std::nullopt;
    // Copied first, because erasing invalidates the iterator.
    SocialAccount account = it->second;
    open.erase(it);
    return account;
}

}  // namespace Platform::Auth
