/*
 * Exercises compression from both sides: texts go through Compress and back, and hand-made gzip
 * bytes go straight to Decompress. The parameterized suites cover good texts and a table of broken
 * inputs, while single tests cover joined members and the size cap. The cap is tried at its exact
 * value and one byte above, using a streaming helper that calls zlib directly. Broken or oversized
 * input is expected to end in a FormatException, not in partial text.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "persistence/compression/Compression.h"

using Quorvane::Persistence::Compression;

namespace {

/// gzip bytes of `count` zero bytes, made in pieces so the test never holds the inflated text.
std::vector<std::uint8_t> GzipOfZeros(std::size_t count) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // wrapper.
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::vector<std::uint8_t> zeros(1 << 20, 0);
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> chunk(1 << 16);
    std::size_t left = count;
    int code = Z_OK;
    do {
        // For a count of 1 MiB + 1 the first pass feeds 1048576 bytes without finishing, and the
        // second feeds one byte with Z_FINISH. A count of zero still makes one pass, which writes
        // a complete empty stream.
        const std::size_t piece = std::min(left, zeros.size());
        left -= piece;
        stream.next_in = zeros.data();
        stream.avail_in = static_cast<uInt>(piece);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled chunk may mean deflate has more output waiting, so it is called
        // again until it leaves room. Moving on earlier would overwrite input it has not consumed
        // yet.
        do {
            stream.next_out = chunk.data();
            stream.avail_out = static_cast<uInt>(chunk.size());
            code = deflate(&stream, flush);
            out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    } while (left > 0);
    EXPECT_EQ(code, Z_STREAM_END);
    deflateEnd(&stream);
    return out;
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class CompressionRoundTripTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CompressionRoundTripTest, DecompressingTheGzipGivesBackTheText) {
    const auto gzip = Compression::Compress(GetParam());
    // The smallest gzip frame is a 10-byte header plus an 8-byte trailer. The assert also guards
    // the two index reads below.
    ASSERT_GE(gzip.size(), 18u);
    EXPECT_EQ(gzip[0], 0x1f);
    EXPECT_EQ(gzip[1], 0x8b);
    EXPECT_EQ(Compression::Decompress(gzip), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Texts, CompressionRoundTripTest,
                         ::testing::Values(std::string(), std::string("{\"key\":\"value\"}"),
                                           std::string("Crème brûlée 🍮"), std::string(300 * 1024, 'q')));

TEST(CompressionTest, ConcatenatedMembersInflateToTheJoinedTexts) {
    auto gzip = Compression::Compress("first,");
    const auto second = Compression::Compress("second");
    gzip.insert(gzip.end(), second.begin(), second.end());
    EXPECT_EQ(Compression::Decompress(gzip), "first,second");
}

TEST(CompressionTest, TextsUpToTheCapInflate) {
    const auto gzip = GzipOfZeros(Compression::MaxDecompressedBytes);
    EXPECT_EQ(Compression::Decompress(gzip).size(), Compression::MaxDecompressedBytes);
}

struct BadGzip {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

std::vector<BadGzip> BadGzips() {
    const auto good = Compression::Compress(std::string(4000, 'z') + "tail");
    auto damaged = good;
    // Flips all bits of one byte in the middle, well away from header and trailer.
    damaged[good.size() / 2] ^= 0xff;
    auto wrongCrc = good;
    // The trailer is four CRC bytes followed by four length bytes, so the sixth byte from the end
    // lies in the CRC and the compressed data stays intact.
    wrongCrc[good.size() - 6] ^= 0x01;
    auto trailing = good;
    trailing.push_back('!');
    // The cuts hit three different parts: five bytes end inside the 10-byte header, half the size
    // ends in the body, and dropping three bytes ends inside the length field.
    return {
        {"Empty", {}},
        {"PlainText", Bytes("{\"model\":{}}")},
        {"TruncatedHeader", std::vector<std::uint8_t>(good.begin(), good.begin() + 5)},
        {"TruncatedBody", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)},
        {"TruncatedTrailer", std::vector<std::uint8_t>(good.begin(), good.end() - 3)},
        {"DamagedBody", damaged},
        {"WrongChecksum", wrongCrc},
        {"GarbageAfterTheEnd", trailing},
    };
}

// GoogleTest finds this by argument lookup, so a failure prints the case name rather than a dump
// of its bytes.
void PrintTo(const BadGzip& bad, std::ostream* os) {
    *os << bad.name;
}

class CompressionBadInputTest : public ::testing::TestWithParam<BadGzip> {};

TEST_P(CompressionBadInputTest, FailsWithAFormatError) {
    EXPECT_THROW(Compression::Decompress(GetParam().bytes), Engine::FormatException);
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, CompressionBadInputTest, ::testing::ValuesIn(BadGzips()),
                         [](const auto& info) { return info.param.name; });

TEST(CompressionTest, ABombThatInflatesBeyondTheCapStopsWithAnErrorNamingTheCap) {
    try {
        Compression::Decompress(GzipOfZeros(Compression::MaxDecompressedBytes + 1));
        FAIL() << "the bomb inflated";
    } catch (const Engine::FormatException& e) {
        // The text is checked too, because a FormatException alone could equally come from damaged
        // input.
        EXPECT_NE(std::string(e.what()).find("64 MiB"), std::string::npos) << e.what();
    }
}

}  // namespace
