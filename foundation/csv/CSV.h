#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "foundation/csv/CSVValue.h"

namespace Engine {
class WebRequest;
}

/// A comma-separated table: one row per non-empty line of its text, each row split at every comma.
///
/// The grammar is deliberately minimal: lines end at a line feed and are trimmed of white space at
/// both ends (so "\r\n" endings work), empty lines are dropped, cells are not trimmed, and there is no
/// quoting or escaping: a double quote is an ordinary character and a cell cannot hold a comma or a
/// line break. Rows and columns are numbered from 0, header lines included; error messages name the
/// 1-based line of the source text and the 1-based column.
class CSV {
public:
    /// The table of the cells as given; each row's line is taken to be its position + 1.
    explicit CSV(std::vector<std::vector<std::string>> csv);

    /// The cells, row by row; rows may differ in length.
    std::vector<std::vector<std::string>> csv;

    /// The number of rows, fixed when the table was made.
    int RowCount() const { return rowCount; }

    /// Parses the text as described above. Every text is a table; an empty one has no rows.
    static CSV Read(std::string_view unparsedCSV);
    /// Parses the text asset at the resource path (the ".csv" extension left out); a missing asset
    /// is an IOException naming the path.
    static CSV ReadFromResources(const std::string& resourcesPath);

    class WebRequestRoutine;
    /// A routine that fetches the address and yields the parsed body; see WebRequestRoutine.
    static std::shared_ptr<WebRequestRoutine> ReadWebRequest(std::string path);

    /// The cell converted to T with the invariant culture (see CSVValue), or nothing when the row or
    /// the column lies past the end. A negative index is an ArgumentOutOfRangeException; conversion
    /// errors keep their type and name the cell's line and column.
    template <class T>
    std::optional<T> GetValue(int row, int column) const;

    /// Every cell text, row by row, left to right, read lazily from the table.
    class Values;
    Values ValuesEnumerator() const;

    /// Every cell followed by one ",", row after row, with nothing between rows.
    std::string ToString() const;

    /// The 1-based source line of the row (its position + 1 for a table not read from text).
    int LineOfRow(int row) const;

private:
    CSV(std::vector<std::vector<std::string>> csv, std::vector<int> lines);

    /// "Line 3, column 2: " for the cell.
    std::string Location(int row, int column) const;

    int rowCount = 0;
    std::vector<int> lines;
};

/// Sends a GET for its address on its first step and waits a frame at a time until the request is
/// done; then it yields the table of the response body (Value) and ends on the next step. A request
/// that fails (no connection, an HTTP error status) throws an IOException from that step naming the
/// address and the error, so a failed download is never read as a table. Reset starts a new walk,
/// which sends a new request.
class CSV::WebRequestRoutine : public Engine::IEnumerator {
public:
    explicit WebRequestRoutine(std::string path) : path(std::move(path)) {}

    bool MoveNext() override;
    /// Always a wait of one frame; the table is read through Value.
    const Engine::YieldInstruction& Current() const override { return current; }
    void Reset() override;

    /// The table the routine yielded, or null before it has one.
    const CSV* Value() const { return value ? &*value : nullptr; }

private:
    std::string path;
    std::shared_ptr<Engine::WebRequest> request;
    std::optional<CSV> value;
    Engine::YieldInstruction current;
    bool finished = false;
};

class CSV::Values {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;

        Iterator() = default;
        Iterator(const CSV* table, size_t row, size_t column) : table(table), row(row), column(column) {
            Settle();
        }
        reference operator*() const { return table->csv[row][column]; }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            ++column;
            Settle();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return row == other.row && column == other.column; }

    private:
        /// Moves past rows that have no cell left.
        void Settle() {
            while (table != nullptr && row < table->csv.size() && column >= table->csv[row].size()) {
                ++row;
                column = 0;
            }
        }
        const CSV* table = nullptr;
        size_t row = 0, column = 0;
    };

    explicit Values(const CSV& table) : table(&table) {}
    Iterator begin() const { return Iterator(table, 0, 0); }
    Iterator end() const { return Iterator(table, table->csv.size(), 0); }

private:
    const CSV* table;
};

inline CSV::Values CSV::ValuesEnumerator() const {
    return Values(*this);
}

template <class T>
std::optional<T> CSV::GetValue(int row, int column) const {
    if (row < 0 || column < 0)
        throw Quorvane::ArgumentOutOfRangeException("Row and column must not be negative (row " +
                                                    std::to_string(row) + ", column " +
                                                    std::to_string(column) + ").");
    if (row >= rowCount || static_cast<size_t>(row) >= csv.size() ||
        static_cast<size_t>(column) >= csv[static_cast<size_t>(row)].size())
        return std::nullopt;
    const std::string& cell = csv[static_cast<size_t>(row)][static_cast<size_t>(column)];
    try {
        return CSVValue<T>::Parse(cell);
    } catch (const Quorvane::FormatException& e) {
        throw Quorvane::FormatException(Location(row, column) + e.what());
    } catch (const Quorvane::ArgumentOutOfRangeException& e) {
        throw Quorvane::ArgumentOutOfRangeException(Location(row, column) + e.what());
    } catch (const Quorvane::ArgumentException& e) {
        throw Quorvane::ArgumentException(Location(row, column) + e.what());
    }
}
