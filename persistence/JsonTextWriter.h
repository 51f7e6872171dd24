#pragma once

#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "foundation/json/IsoDateTimeConverter.h"
#include "foundation/json/Json.h"
#include "persistence/GameSaveFile.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/records/SaveRecordReading.h"

namespace Quorvane::Persistence {

/// Writes the compact JSON text of a value straight from the value into one buffer, byte for byte the
/// text Json::Dump(Json::ToJson(value)) gives, without building the JSON tree first: a save's records,
/// plain strings and whole numbers are written directly; the rare parts that need the JSON library
/// (escaped strings, floating-point numbers, converters, registered subtypes) go through it.
class JsonTextWriter {
public:
    /// The compact text of a value of any type Json::ToJson takes.
    template <class T>
    static std::string Write(const T& value);
    /// Receives a piece of a text being written.
    using PieceSink = std::function<void(std::string&& piece)>;
    /// Write, handing the text to `sink` in pieces of about `pieceBytes` as it is made (between two
    /// members or elements; the last piece may be shorter), so that a reader can take the start of a
    /// large text while the rest is written. The pieces joined are Write's text.
    template <class T>
    static void WriteInPieces(const T& value, std::size_t pieceBytes, const PieceSink& sink);
    /// The compact text of a JSON value.
    static std::string Write(const Json::Value& json) {
        std::string out;
        AppendValue(json, out);
        return out;
    }
    /// Appends the compact text of a JSON value to `out`.
    static void AppendValue(const Json::Value& json, std::string& out);

private:
    static void AppendString(std::string_view text, std::string& out);

    /// The text WriteInPieces is writing on this thread, and where it hands its pieces.
    struct Pieces {
        const std::string* text = nullptr;
        std::size_t pieceBytes = 0;
        const PieceSink* sink = nullptr;
    };
    static Pieces& CurrentPieces() {
        thread_local Pieces pieces;
        return pieces;
    }
    /// Between two members or elements: hands the text written so far on when it makes a whole piece.
    static void PieceBoundary(std::string& out) {
        const Pieces& pieces = CurrentPieces();
        if (pieces.text == &out && out.size() >= pieces.pieceBytes)
            HandPiece(out);
    }
    static void HandPiece(std::string& out);

    template <class Number>
    static void AppendNumber(Number value, std::string& out) {
        char digits[24];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
        (void)error;  // a 64-bit number always fits
        out.append(digits, end);
    }

    template <class T>
    static void AppendRoot(const T& value, std::string& out) {
        // The root is written with its runtime type's members, as Json::ToJson does.
        if constexpr (std::is_polymorphic_v<T> && Json::Detail::Record<T>) {
            if (std::type_index(typeid(value)) != std::type_index(typeid(T))) {
                AppendValue(Json::ToJson(value), out);
                return;
            }
        }
        Append<T>(value, out);
    }

    template <class T>
    static void AppendRecord(const T& value, std::string& out) {
        out += '{';
        bool first = true;
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        const auto& member = value.*(field.pointer);
                        using M = std::remove_cvref_t<decltype(member)>;
                        if (Json::Detail::HoldsDefault(field, member))
                            return;
                        if (!first)
                            out += ',';
                        first = false;
                        AppendString(field.name, out);
                        out += ':';
                        Append<M>(member, out);
                        PieceBoundary(out);
                    }(),
                    ...);
            },
            T::VelmoraJsonFields());
        out += '}';
    }

    template <class Element>
    static void AppendPointee(const Element& value, std::string& out) {
        using Base = std::remove_cv_t<Element>;
        if constexpr (std::is_polymorphic_v<Base> && !std::is_abstract_v<Base>) {
            if (std::type_index(typeid(value)) == std::type_index(typeid(Base))) {
                Append<Base>(value, out);
                return;
            }
        } else if constexpr (!std::is_abstract_v<Base>) {
            Append<Base>(value, out);
            return;
        }
        // A registered subtype is written with its "$type" by the library, which also refuses the rest.
        AppendValue(Json::Detail::WritePointee(value), out);
    }

    template <class T>
    static void Append(const T& value, std::string& out) {
        namespace Detail = Json::Detail;
        if constexpr (std::is_base_of_v<SaveRecordReading<T>, Json::JsonConverter<T>>) {
            // Save records have a converter only to be told when they were read; they are written as
            // records.
            AppendRecord(value, out);
        } else if constexpr (std::is_same_v<T, std::chrono::system_clock::time_point>) {
            // The converter's ISO text, which never needs escaping, without a JSON value between.
            out += '"';
            out += Json::Converters::IsoDateTimeConverter::ToText(value);
            out += '"';
        } else if constexpr (Detail::HasConverter<T>) {
            AppendValue(Json::JsonConverter<T>::Write(value), out);
        } else if constexpr (Detail::Record<T>) {
            AppendRecord(value, out);
        } else if constexpr (std::is_same_v<T, Json::Value>) {
            AppendValue(value, out);
        } else if constexpr (std::is_same_v<T, bool>) {
            out += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            Append(static_cast<std::underlying_type_t<T>>(value), out);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            AppendNumber(static_cast<std::int64_t>(value), out);
        } else if constexpr (std::is_integral_v<T>) {
            AppendNumber(static_cast<std::uint64_t>(value), out);
        } else if constexpr (std::is_floating_point_v<T>) {
            AppendValue(Detail::Write<T>(value), out);
        } else if constexpr (std::is_same_v<T, std::string>) {
            AppendString(value, out);
        } else if constexpr (Detail::IsOptional<T>::value) {
            if (value)
                Append<typename T::value_type>(*value, out);
            else
                out += "null";
        } else if constexpr (Detail::SmartPointer<T>) {
            if (value)
                AppendPointee(*value, out);
            else
                out += "null";
        } else if constexpr (Detail::KeyValueContainer<T>) {
            out += '[';
            bool first = true;
            for (const auto& [key, mapped] : value) {
                out += first ? "{\"key\":" : ",{\"key\":";
                first = false;
                Append<std::remove_cvref_t<decltype(key)>>(key, out);
                out += ",\"value\":";
                Append<typename T::mapped_type>(mapped, out);
                out += '}';
                PieceBoundary(out);
            }
            out += ']';
        } else if constexpr (Detail::SetContainer<T> || Detail::SequenceContainer<T>) {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first)
                    out += ',';
                first = false;
                Append<typename T::value_type>(element, out);
                PieceBoundary(out);
            }
            out += ']';
        } else {
            // Whatever else the library writes, it writes here too.
            AppendValue(Detail::Write<T>(value), out);
        }
    }
};

// Not inline, so that the save's writers below, generated once in persistence/records/SaveRecordTypes.cpp,
// are only called from the units that write a save.
template <class T>
std::string JsonTextWriter::Write(const T& value) {
    std::string out;
    // A save's text is some tens of kilobytes: one early reservation saves most of the regrowth.
    out.reserve(64 * 1024);
    AppendRoot(value, out);
    return out;
}

template <class T>
void JsonTextWriter::WriteInPieces(const T& value, std::size_t pieceBytes, const PieceSink& sink) {
    std::string out;
    out.reserve(pieceBytes + pieceBytes / 4);
    Pieces& pieces = CurrentPieces();
    const Pieces outer = pieces;
    pieces = Pieces{&out, pieceBytes, &sink};
    try {
        AppendRoot(value, out);
    } catch (...) {
        pieces = outer;
        throw;
    }
    pieces = outer;
    if (!out.empty())
        sink(std::move(out));
}

extern template std::string JsonTextWriter::Write(const GameSaveFile<GameSaveData>& value);
extern template void JsonTextWriter::WriteInPieces(const GameSaveFile<GameSaveData>& value,
                                                   std::size_t pieceBytes, const PieceSink& sink);
extern template std::string JsonTextWriter::Write(const GameSaveData& value);

}  // namespace Quorvane::Persistence
