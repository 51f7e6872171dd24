#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

namespace detail {

// A dynamic type and where the cast lands from it (kNoCast: it fails).
struct CastEntry {
    static constexpr std::ptrdiff_t kNoCast = PTRDIFF_MIN;
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNoCast;
};

// The slots of one question's table.
inline constexpr std::size_t kCastSlots = 64;

// A table of kCastSlots empty entries for the calling thread, kept in `slot` until the thread ends; null
// once the thread is ending and its tables are gone. Made on a thread's first question, so a thread that
// never asks (a worker, a simulator) carries none of them.
CastEntry* CastTableFor(CastEntry*& slot);

}  // namespace detail

/// `dynamic_cast<T*>(object)`, remembered per dynamic type of `object`.
///
/// The scene asks the same few questions of the same few component types every frame (is it a canvas,
/// a graphic, a rectangle, a handler of this event), and the runtime's cast walks the class graph and
/// compares type names each time. For one complete type the cast always lands at the same offset, or
/// always fails, so once asked it is an add. `From` must be a polymorphic type that is a unique base of
/// every object passed (a component, a transform, an object); objects under construction or destruction
/// report their partial type and are answered for it, as the runtime's cast would be.
template <class T, class From>
T* CachedCast(From* object) {
    static_assert(std::is_polymorphic_v<From>);
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<From>>) {
        return object;
    } else {
        if (object == nullptr)
            return nullptr;
        const std::type_info& type = typeid(*object);
        // A small direct-mapped table per question and thread: a clash only costs a fresh cast.
        thread_local detail::CastEntry* table = nullptr;
        if (table == nullptr) [[unlikely]] {
            if (detail::CastTableFor(table) == nullptr)
                return dynamic_cast<T*>(object);
        }
        static_assert(detail::kCastSlots == 64, "the slot index below takes the hash's top 6 bits");
        const auto key = reinterpret_cast<std::uintptr_t>(&type);
        detail::CastEntry& entry = table[((key >> 4) * 0x9E3779B97F4A7C15ull) >> 58];
        if (entry.type != &type) {
            T* cast = dynamic_cast<T*>(object);
            entry.type = &type;
            entry.offset = cast != nullptr
                               ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object)
                               : detail::CastEntry::kNoCast;
            return cast;
        }
        if (entry.offset == detail::CastEntry::kNoCast)
            return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(object) + entry.offset);
    }
}

}  // namespace Engine
