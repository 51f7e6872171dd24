/*
 * Tests the encryption of save texts and the setting that supplies its key. Cipher texts are the
 * Base64 form of a 16-byte IV followed by AES-256-CBC blocks, and they are checked by round trips,
 * against fixed texts made elsewhere and against a direct OpenSSL call. A table of damaged inputs
 * separates errors of the Base64 form from errors of the cipher. The key tests change a
 * process-wide environment variable, so they put its earlier state back when they end.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "engine/core/Exceptions.h"
#include "persistence/crypto/AesCbcCipher.h"
#include "persistence/crypto/Base64.h"
#include "persistence/crypto/CryptographicException.h"
#include "persistence/crypto/SaveKeySetting.h"
#include "persistence/crypto/StringCryptographer.h"

using Quorvane::Persistence::AesCbcCipher;
using Quorvane::Persistence::Base64;
using Quorvane::Persistence::CryptographicException;
using Quorvane::Persistence::SaveKeySetting;
using Quorvane::Persistence::StringCryptographer;

namespace {

// Belongs together with SaveUnderStandardKey: that text opens under this key alone, so changing
// one means making the other again.
constexpr const char* StandardKey = "Tq7mWb4LcR2nVy9KpD5sJf3HvZ6gNa1E";
constexpr const char* CryptographerOtherKey = "AnotherKeyAnotherKeyAnotherKey12";
// A fixed IV makes the cipher text repeatable, so it can be compared with a literal. Encrypt
// itself picks a new IV for each call.
constexpr std::array<unsigned char, 16> CountingIv = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Made with `openssl enc -aes-256-cbc -K <hex key> -iv 000102…0f`, the IV put in front, then Base64.
constexpr const char* SaveUnderStandardKey =
    "AAECAwQFBgcICQoLDA0OD7x97E4X5o2Lo/fsja7liX1HDl5nbZbmaox+h+YYkFgT";
constexpr const char* SavePlainText = R"({"model":{"version":"0.20.0"}})";
constexpr const char* DessertUnderOtherKey =
    "AAECAwQFBgcICQoLDA0OD9a5uoWEbWc3myaAQbQM3Nt6VnQemVr5suBjqA8/h2sF";
// Takes 20 bytes in UTF-8 although it shows far fewer characters, so it fills one block and part
// of a second. The literals above depend on these exact bytes.
constexpr const char* DessertText = "Crème brûlée 🍮";

/// Sets an environment variable for the scope and restores what was there before.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        // Copied into a string before setenv runs, because the pointer from getenv may no longer
        // be valid once the variable changes.
        if (const char* old = std::getenv(name))
            previous = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        // An unset variable and an empty one are different states, so a variable that was absent
        // is removed again and not set to "".
        if (previous)
            ::setenv(name, previous->c_str(), 1);
        else
            ::unsetenv(name);
    }

private:
    // Held as a pointer, not a copy, so the name must outlive this object.
    const char* name;
    std::optional<std::string> previous;
};

// Works out the length apart from the class under test. Padding always adds 1 to 16 bytes, so a
// text of whole blocks gains a full extra block. For 16 plain bytes that is 16 + 32 = 48 bytes and
// 64 characters; for none it is 32 bytes and 44 characters.
std::size_t CipherTextLength(std::size_t plainBytes) {
    const std::size_t bytes = 16 + (plainBytes / 16 + 1) * 16;
    return 4 * ((bytes + 2) / 3);
}

class StringCryptographerRoundTripTest : public ::testing::TestWithParam<std::string> {};

TEST_P(StringCryptographerRoundTripTest, DecryptingTheCipherTextGivesBackTheTextByteForByte) {
    StringCryptographer cryptographer;
    const std::string& text = GetParam();
    const std::string cipherText = cryptographer.Encrypt(text);
    EXPECT_EQ(cipherText.size(), CipherTextLength(text.size()));
    // Decoding refuses line breaks, so an encoder that wrapped its output would write saves that
    // cannot be read back.
    EXPECT_EQ(cipherText.find_first_of("\r\n "), std::string::npos);
    EXPECT_EQ(cryptographer.Decrypt(cipherText), text);
}

// The sizes cover no text, less than a block, exactly one block and 50 KB. The text with a NUL is
// given its length of 10, since the string would otherwise end at the NUL.
INSTANTIATE_TEST_SUITE_P(Texts, StringCryptographerRoundTripTest,
                         ::testing::Values(std::string(), std::string("a"), std::string(16, 'b'),
                                           std::string(R"({"model":{"id":"42"},"metadata":null})"),
                                           std::string("Crème brûlée, 寿司 and 🍣🍜"),
                                           std::string("nul\0inside", 10), std::string(50 * 1024, 'x')));

TEST(StringCryptographerTest, TheEmptyTextBecomesFortyFourCharactersAndComesBack) {
    StringCryptographer cryptographer;
    const std::string cipherText = cryptographer.Encrypt("");
    // Written out as a number so that a mistake in the length helper cannot hide: 16 bytes of IV
    // and 16 of padding make 32 bytes, or eleven groups of four characters.
    EXPECT_EQ(cipherText.size(), 44u);
    EXPECT_EQ(cryptographer.Decrypt(cipherText), "");
}

TEST(StringCryptographerTest, EncryptingTheSameTextTwiceUsesAFreshIvEachTime) {
    StringCryptographer cryptographer;
    const std::string first = cryptographer.Encrypt(SavePlainText);
    const std::string second = cryptographer.Encrypt(SavePlainText);
    EXPECT_NE(first, second);
    // The decoded text starts with the IV, so its first 16 bytes show directly that the IV differs
    // and not just some later block.
    EXPECT_NE(Base64::Decode(first).substr(0, 16), Base64::Decode(second).substr(0, 16));
    EXPECT_EQ(cryptographer.Decrypt(first), SavePlainText);
    EXPECT_EQ(cryptographer.Decrypt(second), SavePlainText);
}

TEST(StringCryptographerTest, ReadsASaveThatAnotherAesImplementationWroteUnderTheStandardKey) {
    // The key can be replaced by the build or the environment, and the stored text cannot be
    // opened under another one. Skipping keeps such a setup from looking like a failure.
    if (SaveKeySetting::Resolve() != StandardKey)
        GTEST_SKIP() << "this build or run uses another save key";
    StringCryptographer cryptographer;
    EXPECT_EQ(cryptographer.Decrypt(SaveUnderStandardKey), SavePlainText);
}

TEST(AesCbcCipherTest, MatchesAnotherImplementationForAKnownKeyAndIv) {
    const AesCbcCipher cipher(CryptographerOtherKey);
    // Comparing the cipher text itself, not just a round trip, catches an error that encryption
    // and decryption share and that would cancel out.
    EXPECT_EQ(cipher.EncryptWithIv(CountingIv, DessertText), DessertUnderOtherKey);
    EXPECT_EQ(cipher.Decrypt(DessertUnderOtherKey), DessertText);
}

/// The cipher text made the plain way: the whole text through OpenSSL at once, then Base64 of it all.
std::string EncryptedInOneGo(std::string_view key, std::string_view plain) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    std::string bytes(CountingIv.begin(), CountingIv.end());
    // Leaves room for the IV, the text and up to one block of padding, since OpenSSL writes
    // straight into this buffer behind the IV.
    bytes.resize(16 + plain.size() + 16);
    auto* out = reinterpret_cast<unsigned char*>(bytes.data()) + 16;
    int length = 0, last = 0;
    EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr,
                       reinterpret_cast<const unsigned char*>(key.data()), CountingIv.data());
    EVP_EncryptUpdate(context, out, &length, reinterpret_cast<const unsigned char*>(plain.data()),
                      static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(context, out + length, &last);
    EVP_CIPHER_CTX_free(context);
    // Cuts the buffer to what was really written. With 15 plain bytes it held 47, the final call
    // writes one block of 16, and 32 remain.
    bytes.resize(16 + static_cast<std::size_t>(length + last));
    return Base64::Encode(bytes);
}

// The save is encrypted piece by piece as its text is written: whatever the pieces, the file must hold
// the very text a one-go encryption gives, so that every build reads it.
TEST(AesCbcCipherTest, EncryptingInPiecesGivesTheTextOfEncryptingInOneGo) {
    const AesCbcCipher cipher(CryptographerOtherKey);
    std::string large;
    // The running number makes the stretches differ, so pieces that are swapped, lost or repeated
    // change the result.
    for (int i = 0; large.size() < 300'000; ++i)
        large += "{\"name\":\"stage_win_" + std::to_string(i) + "\"},";
    struct Case {
        std::size_t plainBytes;
        std::size_t pieceBytes;
    };
    // Around the cipher's own 48 KB steps and Base64's groups of three, in pieces that split blocks.
    const std::vector<Case> cases = {
        {0, 1},           {1, 1},           {15, 4},         {16, 16},         {47, 5},
        {49'151, 65'536}, {49'152, 65'536}, {49'153, 7'000}, {300'000, 1'000}, {300'000, 300'000}};
    for (const Case& c : cases) {
        const std::string_view plain = std::string_view(large).substr(0, c.plainBytes);
        std::size_t offset = 0;
        std::string text;
        int sunk = 0;
        cipher.EncryptPiecesWithIvTo(
            CountingIv,
            [&](std::string_view& piece) {
                // Returning false ends the input. With no plain bytes this happens on the first
                // call, and the cipher still has to write its padding block.
                if (offset >= plain.size())
                    return false;
                // The last piece is shortened by substr while the offset still moves on by the
                // full step. For 47 bytes in fives, the tenth piece has 2 bytes and the offset
                // ends at 50, which is why the check above uses >=.
                piece = plain.substr(offset, c.pieceBytes);
                offset += c.pieceBytes;
                return true;
            },
            [&](std::string_view piece) {
                text += piece;
                ++sunk;
            });
        const std::string expected = EncryptedInOneGo(CryptographerOtherKey, plain);
        EXPECT_EQ(text, expected) << c.plainBytes << " bytes in pieces of " << c.pieceBytes;
        EXPECT_EQ(cipher.EncryptWithIv(CountingIv, plain), expected) << c.plainBytes;
        EXPECT_EQ(text.size(), AesCbcCipher::CipherTextLength(c.plainBytes));
        if (c.plainBytes >= 200'000) {
            EXPECT_GT(sunk, 2) << "a large text is handed on in pieces, not held whole";
        }
    }
}

TEST(AesCbcCipherTest, ChangingOneIvByteChangesOnlyThePlainByteAtTheSamePosition) {
    const AesCbcCipher cipher(CryptographerOtherKey);
    const std::string plain = "0123456789abcdefSECOND-BLOCK....";
    std::string bytes = Base64::Decode(cipher.EncryptWithIv(CountingIv, plain));
    // In CBC the first plain block is the decrypted block XORed with the IV, so a changed IV bit
    // flips the same bit there: '5' (0x35) becomes 0x15. The second block depends on the first
    // cipher block, not on the IV, and stays as it was.
    bytes[5] = static_cast<char>(bytes[5] ^ 0x20);
    const std::string changed = cipher.Decrypt(Base64::Encode(bytes));
    ASSERT_EQ(changed.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (i == 5)
            EXPECT_EQ(changed[i], static_cast<char>(plain[i] ^ 0x20));
        else
            EXPECT_EQ(changed[i], plain[i]) << "byte " << i;
    }
}

// The mark is the three bytes EF BB BF. Without dropping them the text would not begin with its
// brace, which the plain JSON check looks for.
TEST(AesCbcCipherTest, ALeadingByteOrderMarkIsDroppedOnDecryption) {
    const AesCbcCipher cipher(CryptographerOtherKey);
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("\xEF\xBB\xBF{\"a\":1}")), "{\"a\":1}");
}

// An exception message can end up in a log, so it may name the problem but not repeat the key.
// This one has 14 bytes.
TEST(AesCbcCipherTest, AKeyThatIsNot32BytesIsRefusedWithoutEchoingIt) {
    try {
        AesCbcCipher cipher("ShortSecretKey");
        FAIL() << "a short key was accepted";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()).find("ShortSecretKey"), std::string::npos);
    }
}

// Which exception is expected: Format when the text is not proper Base64, Cryptographic when it
// decodes but the bytes cannot be decrypted.
enum class Failure { Format, Cryptographic };

struct BadCipherText {
    std::string name;
    std::string text;
    Failure failure;
};

// Derived from one good text of 64 characters, or 48 bytes. "LineBreakInside" has 20 + 1 + 23 = 44
// characters, so its length alone does not give it away. "LastBlockCutOff" leaves a whole block
// that decrypts to 16 bytes ending in a space; as a padding length that would be 32, more than the
// 16 allowed. The empty text is valid Base64 for no bytes, so it fails in the cipher. The fixed IV
// makes the text of the other key the same in each run.
std::vector<BadCipherText> BadCipherTexts() {
    const std::string good = DessertUnderOtherKey;
    const std::string bytes = Base64::Decode(good);
    const AesCbcCipher standard(StandardKey);
    return {
        {"NotBase64", "this is not base64!", Failure::Format},
        {"LengthNotAMultipleOfFour", good.substr(0, good.size() - 1), Failure::Format},
        {"LineBreakInside", good.substr(0, 20) + "\n" + good.substr(20, 23), Failure::Format},
        {"PaddingInTheMiddle", "AAAA=AAA", Failure::Format},
        {"PlainJsonText", R"({"model":{}})", Failure::Format},
        {"Empty", "", Failure::Cryptographic},
        {"OnlyAnIv", Base64::Encode(bytes.substr(0, 16)), Failure::Cryptographic},
        {"ShorterThanAnIv", Base64::Encode(bytes.substr(0, 9)), Failure::Cryptographic},
        {"CutInsideABlock", Base64::Encode(bytes.substr(0, bytes.size() - 5)), Failure::Cryptographic},
        {"LastBlockCutOff", Base64::Encode(bytes.substr(0, bytes.size() - 16)), Failure::Cryptographic},
        {"LastByteDamaged", Base64::Encode(bytes.substr(0, bytes.size() - 1) + "\x7f"),
         Failure::Cryptographic},
        {"WrittenWithAnotherKey", standard.EncryptWithIv(CountingIv, DessertText), Failure::Cryptographic},
    };
}

void PrintTo(const BadCipherText& bad, std::ostream* os) {
    *os << bad.name;
}

class AesCbcCipherBadInputTest : public ::testing::TestWithParam<BadCipherText> {};

TEST_P(AesCbcCipherBadInputTest, FailsWithAClearErrorOfItsKind) {
    const AesCbcCipher cipher(CryptographerOtherKey);
    const BadCipherText& bad = GetParam();
    // An exception of a third type matches neither handler, so GoogleTest reports it as a failure.
    try {
        const std::string plain = cipher.Decrypt(bad.text);
        FAIL() << "decrypted to " << plain.size() << " bytes";
    } catch (const Engine::FormatException& e) {
        EXPECT_EQ(bad.failure, Failure::Format) << e.what();
    } catch (const CryptographicException& e) {
        EXPECT_EQ(bad.failure, Failure::Cryptographic) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AesCbcCipherBadInputTest, ::testing::ValuesIn(BadCipherTexts()),
                         [](const auto& info) { return info.param.name; });

// Clears the variable so that a key set on the developer's machine cannot influence these tests,
// and restores it afterwards.
class SaveKeySettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv(SaveKeySetting::EnvironmentVariable))
            previous = old;
        ::unsetenv(SaveKeySetting::EnvironmentVariable);
    }
    void TearDown() override {
        if (previous)
            ::setenv(SaveKeySetting::EnvironmentVariable, previous->c_str(), 1);
        else
            ::unsetenv(SaveKeySetting::EnvironmentVariable);
    }
    std::optional<std::string> previous;
};

TEST_F(SaveKeySettingTest, WithoutTheEnvironmentVariableTheBuildDefaultIsUsed) {
    EXPECT_EQ(SaveKeySetting::Resolve(), SaveKeySetting::BuildDefault());
    EXPECT_EQ(SaveKeySetting::BuildDefault().size(), 32u);
    // An empty variable counts as not set and does not fail as a key of the wrong length. The
    // object is destroyed before TearDown, so the two restorations nest properly.
    ScopedEnvironment empty(SaveKeySetting::EnvironmentVariable, "");
    EXPECT_EQ(SaveKeySetting::Resolve(), SaveKeySetting::BuildDefault());
}

TEST_F(SaveKeySettingTest, TheEnvironmentVariableReplacesTheDefault) {
    ScopedEnvironment key(SaveKeySetting::EnvironmentVariable, CryptographerOtherKey);
    EXPECT_EQ(SaveKeySetting::Resolve(), CryptographerOtherKey);
}

TEST_F(SaveKeySettingTest, AnEnvironmentKeyOfTheWrongLengthIsRefusedWithoutEchoingIt) {
    ScopedEnvironment key(SaveKeySetting::EnvironmentVariable, "MySecretButTooShort");
    try {
        SaveKeySetting::Resolve();
        FAIL() << "a short key was accepted";
    } catch (const Engine::InvalidOperationException& e) {
        // The message names the variable, so the reader knows what to correct, but leaves out its
        // value.
        EXPECT_NE(std::string(e.what()).find(SaveKeySetting::EnvironmentVariable), std::string::npos);
        EXPECT_EQ(std::string(e.what()).find("MySecretButTooShort"), std::string::npos);
    }
}

}  // namespace
