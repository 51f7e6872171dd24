/*
 * Converts text to gzip and back with zlib's streaming calls. Compress feeds the input in pieces
 * and collects output until deflate reports the end of the stream, while Decompress hands over its
 * whole input and grows the text chunk by chunk up to a cap. zlib's internal state is not freed by
 * a destructor, so a new exit added after a successful init must call deflateEnd or inflateEnd
 * first.
 */
#include "persistence/compression/Compression.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "engine/core/Exceptions.h"

namespace Quorvane::Persistence {
namespace {

// Adding 16 to the window bits makes zlib use the gzip header and trailer instead of its own.
constexpr int GzipWindowBits = 16 + MAX_WBITS;
constexpr std::size_t OutputChunk = 64 * 1024;
// avail_in is an unsigned int, so a longer text has to be fed in several pieces.
constexpr std::size_t InputChunk = UINT_MAX / 2;

std::string ZlibReason(const z_stream& stream, int code) {
    if (stream.msg != nullptr)
        return stream.msg;
    return "zlib error " + std::to_string(code);
}

}  // namespace

std::vector<std::uint8_t> Compression::Compress(std::string_view text, int level) {
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw Engine::InvalidOperationException("Could not start gzip compression.");
    }
    std::vector<std::uint8_t> out;
    // Only a reservation, to spare reallocations while chunks are appended; the vector can still
    // grow. The clamp matters where uLong is narrower than size_t.
    out.reserve(deflateBound(&stream, static_cast<uLong>(std::min<std::size_t>(text.size(), ULONG_MAX))));
    std::size_t consumed = 0;
    int flush = Z_NO_FLUSH;
    int code = Z_OK;
    std::uint8_t chunk[OutputChunk];
    do {
        // New input is taken only when the last piece is used up. Once flush is Z_FINISH it must
        // stay so until the stream ends. An empty text gives a piece of 0 and finishes on the
        // first pass, producing a valid gzip stream.
        if (stream.avail_in == 0 && flush == Z_NO_FLUSH) {
            const std::size_t piece = std::min(InputChunk, text.size() - consumed);
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data() + consumed));
            stream.avail_in = static_cast<uInt>(piece);
            consumed += piece;
            if (consumed == text.size())
                flush = Z_FINISH;
        }
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        code = deflate(&stream, flush);
        if (code == Z_STREAM_ERROR) {
            deflateEnd(&stream);
            throw Engine::InvalidOperationException("gzip compression failed.");
        }
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    } while (code != Z_STREAM_END);
    deflateEnd(&stream);
    return out;
}

std::string Compression::Decompress(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        throw Engine::FormatException("The gzip data is empty.");
    // The input is handed over in one go, so its size must fit avail_in.
    if (bytes.size() > UINT_MAX)
        throw Engine::FormatException("The gzip data is too large.");
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        throw Engine::InvalidOperationException("Could not start gzip decompression.");
    }
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string text;
    auto fail = [&](const std::string& message) {
        inflateEnd(&stream);
        throw Engine::FormatException(message);
    };
    for (;;) {
        const std::size_t before = text.size();
        if (before >= MaxDecompressedBytes + 1) {
            fail("The gzip data inflates to more than " +
                 std::to_string(MaxDecompressedBytes / (1024 * 1024)) + " MiB; it was not decompressed.");
        }
        // Never grow beyond one byte past the cap: that byte is enough to know the cap is exceeded.
        const std::size_t room = std::min(OutputChunk, MaxDecompressedBytes + 1 - before);
        text.resize(before + room);
        // Set after the resize, which may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + before);
        stream.avail_out = static_cast<uInt>(room);
        const int code = inflate(&stream, Z_NO_FLUSH);
        // Cuts the text back to what inflate wrote: with 65536 bytes of room and 1000 left over,
        // 64536 are kept.
        text.resize(before + (room - stream.avail_out));
        if (code == Z_STREAM_END) {
            if (stream.avail_in == 0)
                break;
            // Another gzip member follows (concatenated gzip files inflate to the joined texts).
            if (inflateReset(&stream) != Z_OK)
                fail("The gzip data could not be decompressed.");
            continue;
        }
        if (code == Z_OK)
            continue;
        // No progress with the input used up means the end of the stream never came.
        if (code == Z_BUF_ERROR && stream.avail_in == 0)
            fail("The gzip data is truncated.");
        // Only the output was full, so the next pass adds room and carries on.
        if (code == Z_BUF_ERROR && stream.avail_out == 0)
            continue;
        fail("The data is not valid gzip: " + ZlibReason(stream, code) + ".");
    }
    inflateEnd(&stream);
    // Catches a stream that ends exactly one byte past the cap, since the break skips the check at
    // the top of the loop.
    if (text.size() > MaxDecompressedBytes) {
        throw Engine::FormatException("The gzip data inflates to more than " +
                                      std::to_string(MaxDecompressedBytes / (1024 * 1024)) +
                                      " MiB; it was not decompressed.");
    }
    return text;
}

}  // namespace Quorvane::Persistence
