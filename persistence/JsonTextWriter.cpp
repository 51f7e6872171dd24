#include "persistence/JsonTextWriter.h"

#include <utility>

namespace Quorvane::Persistence {
namespace {

// Whether the text is written between quotes as it stands: printable ASCII without a quote or a
// backslash. Anything else (control characters, UTF-8, invalid bytes) is escaped by the library.
bool IsPlain(std::string_view text) {
    // No early exit: the loop over a whole text vectorises, and texts are short and nearly always plain.
    bool escaped = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        escaped |= (byte < 0x20) | (byte >= 0x7F) | (byte == '"') | (byte == '\\');
    }
    return !escaped;
}

}  // namespace

void JsonTextWriter::HandPiece(std::string& out) {
    const Pieces& pieces = CurrentPieces();
    std::string next;
    next.reserve(pieces.pieceBytes + pieces.pieceBytes / 4);
    (*pieces.sink)(std::exchange(out, std::move(next)));
}

void JsonTextWriter::AppendString(std::string_view text, std::string& out) {
    if (!IsPlain(text)) {
        out += Json::Dump(Json::Value(std::string(text)));
        return;
    }
    const std::size_t at = out.size();
    out.append(text.size() + 2, '"');
    text.copy(out.data() + at + 1, text.size());
}

void JsonTextWriter::AppendValue(const Json::Value& json, std::string& out) {
    using Type = Json::Value::value_t;
    switch (json.type()) {
        case Type::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : json.get_ref<const Json::Value::object_t&>()) {
                if (!first)
                    out += ',';
                first = false;
                AppendString(key, out);
                out += ':';
                AppendValue(value, out);
            }
            out += '}';
            return;
        }
        case Type::array: {
            out += '[';
            bool first = true;
            for (const Json::Value& element : json.get_ref<const Json::Value::array_t&>()) {
                if (!first)
                    out += ',';
                first = false;
                AppendValue(element, out);
            }
            out += ']';
            return;
        }
        case Type::string:
            AppendString(json.get_ref<const std::string&>(), out);
            return;
        case Type::boolean:
            out += json.get<bool>() ? "true" : "false";
            return;
        case Type::number_integer:
            AppendNumber(json.get<std::int64_t>(), out);
            return;
        case Type::number_unsigned:
            AppendNumber(json.get<std::uint64_t>(), out);
            return;
        case Type::null:
            out += "null";
            return;
        case Type::number_float:
        case Type::binary:
        case Type::discarded:
            break;
    }
    // Floating-point numbers keep the library's shortest round-trip form.
    out += Json::Dump(json);
}

}  // namespace Quorvane::Persistence
