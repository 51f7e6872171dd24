#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "foundation/core/Exceptions.h"
#include "foundation/csv/CSV.h"
#include "foundation/csv/CSVEntryAttribute.h"

/// One field of a record of type T that a CSV cell fills.
template <class T>
struct CSVField {
    /// The field's type name as failure messages show it ("Int32").
    std::string TypeName;
    /// Sets the field from the cell, or to its empty value when the cell lies past the row's end.
    std::function<void(T& record, const CSV& csv, int row, int column)> Assign;
};

/// Turns the data rows of a CSV table into records whose fields are tagged with column numbers.
///
/// A record type has a parameterless constructor and lists its tagged fields, in declaration order,
/// in a static member (which may name its private fields):
///
///     struct DishRow {
///         int id = 0;
///         std::string name;
///         static std::vector<CSVParser::TaggedField<DishRow>> CSVFields() {
///             return {CSVParser::Entry(0, &DishRow::id), CSVParser::Entry(1, &DishRow::name)};
///         }
///     };
///
/// Untagged fields keep what the constructor gave them.
class CSVParser {
public:
    /// A tag and the field that carries it.
    template <class T>
    struct TaggedField {
        CSVEntryAttribute Attribute;
        CSVField<T> Field;
    };

    /// The tagged field `member` of T, filled from the 0-based column.
    template <class T, class F>
    static TaggedField<T> Entry(std::int32_t columnIndex, F T::*member) {
        CSVField<T> field{CSVValue<F>::TypeName, [member](T& record, const CSV& csv, int row, int column) {
                              record.*member = csv.GetValue<F>(row, column).value_or(F{});
                          }};
        return {CSVEntryAttribute{columnIndex}, std::move(field)};
    }

    template <class T>
    static constexpr bool IsRecord = std::default_initializable<T>&& requires {
        { T::CSVFields() } -> std::convertible_to<std::vector<TaggedField<T>>>;
    };

    /// One record per row after the two header rows, in order. A cell whose text the field's type
    /// does not accept logs "Failed to parse {cell} to {type}" and leaves the field as it was; other
    /// conversion errors (a number out of range, an unknown enumeration name) end the parse and reach
    /// the caller, naming the line and column. A table of fewer than two rows is an ArgumentException.
    template <class T>
    requires IsRecord<T>
    static std::vector<T> Parse(const CSV& csv) {
        if (csv.RowCount() < 2)
            throw Quorvane::ArgumentException("A CSV table needs its two header rows; this one has " +
                                              std::to_string(csv.RowCount()) + ".");
        const std::vector<TaggedField<T>> fields = T::CSVFields();
        std::vector<T> records(static_cast<size_t>(csv.RowCount() - 2));
        for (int row = 2; row < csv.RowCount(); ++row) {
            T& record = records[static_cast<size_t>(row - 2)];
            for (const auto& tagged : fields) {
                try {
                    tagged.Field.Assign(record, csv, row, tagged.Attribute.ColumnIndex);
                } catch (const Quorvane::FormatException&) {
                    const auto& cells = csv.csv[static_cast<size_t>(row)];
                    Engine::Debug::LogError(fmt::format(
                        "Failed to parse {0} to {1}",
                        cells[static_cast<size_t>(tagged.Attribute.ColumnIndex)], tagged.Field.TypeName));
                }
            }
        }
        return records;
    }

    /// Parse of CSV::Read of the text.
    template <class T>
    requires IsRecord<T>
    static std::vector<T> Parse(std::string_view rawCSV) { return Parse<T>(CSV::Read(rawCSV)); }

    /// Parse of CSV::ReadFromResources of the path.
    template <class T>
    requires IsRecord<T>
    static std::vector<T> ParseFromResources(const std::string& resourcesPath) {
        return Parse<T>(CSV::ReadFromResources(resourcesPath));
    }
};
