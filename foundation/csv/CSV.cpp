/*
 * Parses comma-separated text into rows of cells and fetches such text from resources or the web.
 * Read does all the parsing; the other readers only bring it text. It stores, beside the rows, the
 * line number each came from, because dropping blank lines makes row and line differ. LineOfRow
 * and Location turn those numbers into the place named in error messages.
 */
#include "foundation/csv/CSV.h"

#include <cstdint>

#include "engine/resources/Resources.h"
#include "engine/web/WebRequest.h"

namespace {

/// The length of the white-space character at the front of the text, 0 when there is none: the
/// ASCII spaces and controls \t to \r, and the Unicode spaces and line separators in UTF-8.
size_t LeadingSpace(std::string_view text) {
    if (text.empty())
        return 0;
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte == ' ' || (byte >= '\t' && byte <= '\r'))
        return 1;
    // Other ASCII, continuation bytes and 0xC0 and 0xC1, which never start valid UTF-8, are no
    // space.
    if (byte < 0xC2)
        return 0;
    std::uint32_t code = 0;
    size_t length = 0;
    if (byte < 0xE0 && text.size() >= 2) {
        // Bytes C2 A0 give (2 << 6) | 0x20 = 0xA0, the no-break space.
        code = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(text[1]) & 0x3Fu);
        length = 2;
    } else if (byte >= 0xE0 && byte < 0xF0 && text.size() >= 3) {
        code = ((byte & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[1]) & 0x3Fu) << 6) |
               (static_cast<unsigned char>(text[2]) & 0x3Fu);
        length = 3;
    } else {
        return 0;
    }
    const bool space = code == 0x85 || code == 0xA0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) ||
                       code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
    return space ? length : 0;
}

/// The length of the white-space character at the end of the text, 0 when there is none.
size_t TrailingSpace(std::string_view text) {
    // A UTF-8 character starts at most three bytes before the end.
    for (size_t length = 1; length <= 3 && length <= text.size(); ++length) {
        const auto byte = static_cast<unsigned char>(text[text.size() - length]);
        if ((byte & 0xC0u) == 0x80u)
            continue;
        // The space must reach exactly to the end: for a space followed by a stray 0x80,
        // LeadingSpace gives 1, not 2, so nothing is cut.
        return LeadingSpace(text.substr(text.size() - length)) == length ? length : 0;
    }
    return 0;
}

std::string_view Trim(std::string_view text) {
    while (size_t n = LeadingSpace(text))
        text.remove_prefix(n);
    while (size_t n = TrailingSpace(text))
        text.remove_suffix(n);
    return text;
}

// Empty cells are kept: "a,,b," gives "a", "", "b" and "", the last from the text after the final
// comma.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            cells.emplace_back(line.substr(start));
            return cells;
        }
        cells.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

std::vector<int> PositionLines(size_t count) {
    std::vector<int> lines(count);
    for (size_t i = 0; i < count; ++i)
        lines[i] = static_cast<int>(i) + 1;
    return lines;
}

}  // namespace

CSV::CSV(std::vector<std::vector<std::string>> csv) : CSV(std::move(csv), {}) {}

// rowCount is read from the member csv, so csv must stay declared before it.
CSV::CSV(std::vector<std::vector<std::string>> cells, std::vector<int> sourceLines)
    : csv(std::move(cells)), rowCount(static_cast<int>(csv.size())), lines(std::move(sourceLines)) {
    // A table built from cells alone passes no lines and gets 1, 2, 3 and so on.
    if (lines.size() != csv.size())
        lines = PositionLines(csv.size());
}

CSV CSV::Read(std::string_view unparsedCSV) {
    std::vector<std::vector<std::string>> rows;
    std::vector<int> lines;
    int lineNumber = 0;
    size_t start = 0;
    // start may equal the size, which visits the empty piece after a final line feed; without one,
    // end + 1 passes the size and stops the loop.
    while (start <= unparsedCSV.size()) {
        size_t end = unparsedCSV.find('\n', start);
        if (end == std::string_view::npos)
            end = unparsedCSV.size();
        ++lineNumber;
        std::string_view line = Trim(unparsedCSV.substr(start, end - start));
        if (!line.empty()) {
            rows.push_back(SplitCells(line));
            lines.push_back(lineNumber);
        }
        start = end + 1;
    }
    return CSV(std::move(rows), std::move(lines));
}

CSV CSV::ReadFromResources(const std::string& resourcesPath) {
    return Read(Engine::Resources::RequireText(resourcesPath));
}

std::shared_ptr<CSV::WebRequestRoutine> CSV::ReadWebRequest(std::string path) {
    return std::make_shared<WebRequestRoutine>(std::move(path));
}

std::string CSV::ToString() const {
    std::string text;
    for (const auto& row : csv) {
        for (const auto& cell : row) {
            text += cell;
            text += ',';
        }
    }
    return text;
}

int CSV::LineOfRow(int row) const {
    if (row >= 0 && static_cast<size_t>(row) < lines.size())
        return lines[static_cast<size_t>(row)];
    // A row outside the table has no stored line and falls back to its position.
    return row + 1;
}

std::string CSV::Location(int row, int column) const {
    return "Line " + std::to_string(LineOfRow(row)) + ", column " + std::to_string(column + 1) + ": ";
}

bool CSV::WebRequestRoutine::MoveNext() {
    if (finished)
        return false;
    if (value) {
        finished = true;
        return false;
    }
    if (!request) {
        request = Engine::WebRequest::Get(path);
        request->SendWebRequest();
    }
    current = Engine::YieldInstruction();
    if (!request->IsDone())
        return true;
    if (request->Result() != Engine::WebRequestResult::Success) {
        const std::string error =
            request->Error().empty() ? "HTTP " + std::to_string(request->ResponseCode()) : request->Error();
        // Set before the throw, so a later step returns false instead of reporting the failure
        // again.
        finished = true;
        throw Quorvane::IOException("Failed to fetch the CSV table at " + path + ": " + error);
    }
    // Returns true so that the caller gets one stop with Value set; the next call ends the walk.
    value = Read(request->Text());
    return true;
}

void CSV::WebRequestRoutine::Reset() {
    request.reset();
    value.reset();
    finished = false;
    current = Engine::YieldInstruction();
}
