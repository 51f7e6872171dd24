#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Platform::Auth {

/// The account a credential stands for: the social provider ("playgames.google.com", "facebook.com") and
/// the account's id there.
struct SocialAccount {
    std::string provider;
    std::string subject;
};

/// The credentials the social simulators hand out, as the identity service would check them: each one is
/// random, redeemable once, and only credentials minted here are ever accepted. One per process.
class CredentialLedger {
public:
    static CredentialLedger& Instance();

    /// A new credential for the account.
    std::string Mint(const SocialAccount& account);
    /// The account of a credential minted here and not yet redeemed; the credential is used up.
    std::optional<SocialAccount> Redeem(const std::string& credential);

private:
    std::mutex mutex;
    std::map<std::string, SocialAccount> open;
};

}  // namespace Platform::Auth
