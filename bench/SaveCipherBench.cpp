/*
 * Times one round trip per pass, encrypting a generated text and decrypting the result, with the
 * text and the cryptographer made once before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "persistence/crypto/StringCryptographer.h"

namespace {

/// A save-sized JSON-like text of about 50 KB.
std::string SaveSizedText() {
    std::string text = "{\"model\":{\"gameContextsData\":[";
    for (int i = 0; text.size() < 50 * 1024; ++i) {
        text += "{\"key\":" + std::to_string(i) +
                ",\"value\":{\"mapData\":{\"stages\":[1,2,3],\"money\":\"1.5E+12\"}}},";
    }
    // Every entry ends in a comma, so the last comma is overwritten by the bracket that closes the
    // array.
    text.back() = ']';
    text += "}}";
    return text;
}

void EncryptAndDecryptASave(benchmark::State& state) {
    Quorvane::Persistence::StringCryptographer cryptographer;
    const std::string text = SaveSizedText();
    for (auto _ : state) {
        std::string cipherText = cryptographer.Encrypt(text);
        std::string plain = cryptographer.Decrypt(cipherText);
        benchmark::DoNotOptimize(plain.data());
    }
    // Counts the plain text once per pass, so the reported rate covers encryption and decryption
    // together.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}
BENCHMARK(EncryptAndDecryptASave);

}  // namespace

BENCHMARK_MAIN();
