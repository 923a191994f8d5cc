/*
 * Maps C++ types to the calls of `ValueReader` and `ValueWriter`, by picking a `Codec`
 * specialisation at compile time. `ReadValue` and `WriteValue` are the way in, and the codecs of
 * containers and pointers call them again for what they hold, so nested types work by recursion.
 * Arrays and maps share the element and entry helpers, which announce a count before the contents.
 * `ValueTypeOf` wraps a codec in plain function pointers for callers that know the type only at
 * run time.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/enums.h"
#include "base/value_io.h"

namespace Wallkeep {

// A declaration is enough here, because the codec below takes segments by reference only.
class ByteSegment;

/// How a type is read and written, in every format. Records get theirs from `base/record.h`; any
/// other type joins by a specialisation beside its own definition:
///
///     template <>
///     struct Wallkeep::Codec<Tag> {
///         static void Read(const ValueReader& in, Tag& tag) { tag = Tag(in.ReadString()); }
///
///         static void Write(ValueWriter& out, const Tag& tag) { out.WriteString(tag.Text); }
///     };
///
/// Reading a collection replaces its contents, and null reads as an empty one.
template <class T>
struct Codec;

template <class T>
void ReadValue(const ValueReader& reader, T& value) {
    // Reads into an existing object, so whatever the codec leaves untouched keeps its old value.
    Codec<T>::Read(reader, value);
}

template <class T>
T ReadValue(const ValueReader& reader) {
    // Needs a default constructor. The braces make a plain number or pointer start at zero.
    T value{};
    Codec<T>::Read(reader, value);
    return value;
}

template <class T>
void WriteValue(ValueWriter& writer, const T& value) {
    Codec<T>::Write(writer, value);
}

/// Calls `add(T)` for each element of an array.
template <class T, class Add>
void ReadElements(const ValueReader& reader, Add add) {
    // Each element is read into a fresh `T`, so nothing carries over from the one before.
    reader.ReadArray([&](const ValueReader& element) { add(ReadValue<T>(element)); });
}

/// Calls `add(Key, Value)` for each entry of a map, in document order.
template <class Key, class Value, class Add>
void ReadEntries(const ValueReader& reader, Add add) {
    reader.ReadMap([&](const ValueReader& keyReader, const ValueReader& valueReader) {
        // The key is read in a statement of its own, because C++ does not fix the order in which
        // arguments are evaluated. With both reads inside the call, the value could be read before
        // its key.
        Key key = ReadValue<Key>(keyReader);
        add(std::move(key), ReadValue<Value>(valueReader));
    });
}

// `count` must equal the number of elements that the loop visits: it is announced first, and no
// closing call follows to correct it.
template <class Range>
void WriteElements(ValueWriter& writer, const Range& elements, std::size_t count) {
    writer.BeginArray(count);
    for (const auto& element : elements) {
        WriteValue(writer, element);
    }
}

// As with `WriteElements`, the count must be exact. It counts entries, not values: two entries
// announce 2 and then write four values.
template <class Range>
void WriteEntries(ValueWriter& writer, const Range& entries, std::size_t count) {
    writer.BeginMap(count);
    for (const auto& [key, value] : entries) {
        WriteValue(writer, key);
        WriteValue(writer, value);
    }
}

template <>
struct Codec<bool> {
    static void Read(const ValueReader& reader, bool& value) { value = reader.ReadBool(); }
    static void Write(ValueWriter& writer, bool value) { writer.WriteBool(value); }
};

// The reader is given the limits of `T`, such as -128 to 127 for `std::int8_t`. The cast that
// follows has no check of its own and relies on the reader to keep to them.
template <std::signed_integral T>
struct Codec<T> {
    static void Read(const ValueReader& reader, T& value) {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(reader.ReadSigned(Limits::min(), Limits::max()));
    }
    static void Write(ValueWriter& writer, T value) { writer.WriteSigned(value); }
};

// `bool` is an unsigned integral type too, but its full specialisation above takes precedence over
// this one.
template <std::unsigned_integral T>
struct Codec<T> {
    static void Read(const ValueReader& reader, T& value) {
        value = static_cast<T>(reader.ReadUnsigned(std::numeric_limits<T>::max()));
    }
    static void Write(ValueWriter& writer, T value) { writer.WriteUnsigned(value); }
};

template <>
struct Codec<float> {
    static void Read(const ValueReader& reader, float& value);
    static void Write(ValueWriter& writer, float value) { writer.WriteFloat(value); }
};

template <>
struct Codec<double> {
    static void Read(const ValueReader& reader, double& value) { value = reader.ReadReal(); }
    static void Write(ValueWriter& writer, double value) { writer.WriteDouble(value); }
};

/// Written as its number. Names are read too when `WALLKEEP_ENUM` lists them.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const ValueReader& reader, E& value) {
        using Limits = std::numeric_limits<std::underlying_type_t<E>>;
        // The upper bound is passed as a signed 64-bit number. An enum over `std::uint32_t` gets
        // 4294967295, while one over `std::uint64_t` has 64 digits and is cut to `INT64_MAX`.
        constexpr std::int64_t Max = Limits::digits < 64 ? Limits::max() : INT64_MAX;
        // Stays null for an enum without listed names, which leaves the reader only the numeric
        // bounds.
        const EnumInfo* names = nullptr;
        if constexpr (NamedEnum<E>) {
            names = &DescribeEnum(E{});
        }
        value = static_cast<E>(reader.ReadEnum(names, Limits::min(), Max));
    }
    static void Write(ValueWriter& writer, E value) { WriteValue(writer, ToUnderlying(value)); }
};

template <>
struct Codec<std::string> {
    static void Read(const ValueReader& reader, std::string& value);
    static void Write(ValueWriter& writer, const std::string& value);
};

// As a full specialisation this wins over the general vector codec below, so bytes go through
// `WriteBytes` and not out as an array of numbers.
template <>
struct Codec<std::vector<std::uint8_t>> {
    static void Read(const ValueReader& reader, std::vector<std::uint8_t>& value);
    static void Write(ValueWriter& writer, const std::vector<std::uint8_t>& value);
};

/// A segment that is read owns a copy of its bytes. One without an array is null.
template <>
struct Codec<ByteSegment> {
    static void Read(const ValueReader& reader, ByteSegment& value);
    static void Write(ValueWriter& writer, const ByteSegment& value);
};

template <>
struct Codec<DateTime> {
    static void Read(const ValueReader& reader, DateTime& value);
    static void Write(ValueWriter& writer, const DateTime& value) { writer.WriteDateTime(value); }
};

template <>
struct Codec<TimeSpan> {
    static void Read(const ValueReader& reader, TimeSpan& value);
    static void Write(ValueWriter& writer, const TimeSpan& value) { writer.WriteTimeSpan(value); }
};

namespace Detail {

// Shared by the optional and the pointers: null stands for an empty holder, anything else is read
// as a `T`. Null is tested before the codec of `T` runs, so a null read into an optional byte
// array empties the optional and does not give an empty array.
template <class Holder, class T>
struct NullableCodec {
    static void Read(const ValueReader& reader, Holder& holder) {
        if (reader.IsNull()) {
            holder = Holder();
        } else if constexpr (std::is_same_v<Holder, std::optional<T>>) {
            holder = ReadValue<T>(reader);
        } else if constexpr (std::is_same_v<Holder, std::unique_ptr<T>>) {
            // Filled in place, so `T` need not be movable. The old object is already gone if
            // reading throws.
            holder = std::make_unique<T>();
            ReadValue(reader, *holder);
        } else {
            // Built without `const`, so that a pointer to a const object can be filled before it
            // is handed over. The holder keeps its old object if reading throws. Sharing is not
            // recorded: two pointers to one object are written twice and read back as two objects.
            auto value = std::make_shared<std::remove_const_t<T>>();
            ReadValue(reader, *value);
            holder = std::move(value);
        }
    }

    static void Write(ValueWriter& writer, const Holder& holder) {
        if (holder) {
            WriteValue(writer, *holder);
        } else {
            writer.WriteNull();
        }
    }
};

// Matches the node-based sets. `node_type` rules out vectors and strings, and the equal key and
// value types rule out maps.
template <class T>
concept StandardSet = requires(T set, typename T::key_type key) {
    typename T::node_type;
    set.insert(key);
    requires std::is_same_v<typename T::key_type, typename T::value_type>;
};

template <class T>
concept StandardMap = requires {
    typename T::node_type;
    typename T::mapped_type;
};

} // namespace Detail

template <class T>
struct Codec<std::optional<T>> : Detail::NullableCodec<std::optional<T>, T> {};

template <class T>
struct Codec<std::unique_ptr<T>> : Detail::NullableCodec<std::unique_ptr<T>, T> {};

template <class T>
struct Codec<std::shared_ptr<T>> : Detail::NullableCodec<std::shared_ptr<T>, T> {};

/// What a read-only property points at. It cannot be read back.
template <class T>
struct Codec<const T*> {
    // Without a `Read`, any attempt to read such a pointer fails to compile. Only the `Write` of
    // `NullableCodec` is instantiated here; its `Read` could not assign to a raw pointer.
    static void Write(ValueWriter& writer, const T* value) {
        Detail::NullableCodec<const T*, T>::Write(writer, value);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const ValueReader& reader, std::vector<T>& list) {
        // If an element fails to read, the list is left with those before it, not with its old
        // contents.
        list.clear();
        ReadElements<T>(reader, [&](T&& element) { list.push_back(std::move(element)); });
    }
    static void Write(ValueWriter& writer, const std::vector<T>& list) {
        WriteElements(writer, list, list.size());
    }
};

/// A list of pairs is a map in document order; it keeps a repeated key.
template <class Key, class Value>
struct Codec<std::vector<std::pair<Key, Value>>> {
    using Entries = std::vector<std::pair<Key, Value>>;

    static void Read(const ValueReader& reader, Entries& entries) {
        entries.clear();
        ReadEntries<Key, Value>(reader, [&](Key&& key, Value&& value) {
            entries.emplace_back(std::move(key), std::move(value));
        });
    }
    static void Write(ValueWriter& writer, const Entries& entries) {
        WriteEntries(writer, entries, entries.size());
    }
};

template <Detail::StandardSet Set>
struct Codec<Set> {
    static void Read(const ValueReader& reader, Set& set) {
        using Key = typename Set::key_type;
        set.clear();
        // A set with unique keys drops a repeated element without an error.
        ReadElements<Key>(reader, [&](Key&& key) { set.insert(std::move(key)); });
    }
    static void Write(ValueWriter& writer, const Set& set) {
        WriteElements(writer, set, set.size());
    }
};

/// The last value of a repeated key wins.
template <Detail::StandardMap Map>
struct Codec<Map> {
    static void Read(const ValueReader& reader, Map& map) {
        using Key = typename Map::key_type;
        using Value = typename Map::mapped_type;
        map.clear();
        ReadEntries<Key, Value>(reader, [&](Key&& key, Value&& value) {
            map.insert_or_assign(std::move(key), std::move(value));
        });
    }
    static void Write(ValueWriter& writer, const Map& map) {
        WriteEntries(writer, map, map.size());
    }
};

/// A codec without its type, for interfaces that cannot be templates.
struct ValueType {
    // Names the type that both functions expect. Nothing compares it with the pointer passed to
    // them, so the caller must match the two.
    const std::type_info* Id = nullptr;
    void (*Read)(const ValueReader& reader, void* value) = nullptr;
    void (*Write)(ValueWriter& writer, const void* value) = nullptr;
    bool IsEnum = false;
};

namespace Detail {

// The cast is unchecked: `value` must point at a live `T`, which is then overwritten.
template <class T>
void ReadErased(const ValueReader& reader, void* value) {
    Codec<T>::Read(reader, *static_cast<T*>(value));
}

template <class T>
void WriteErased(ValueWriter& writer, const void* value) {
    Codec<T>::Write(writer, *static_cast<const T*>(value));
}

} // namespace Detail

// One constant table for each type. Taking both addresses instantiates both functions, so a type
// whose codec lacks `Read` or `Write` cannot have one.
template <class T>
inline constexpr ValueType ValueTypeOf{&typeid(T), &Detail::ReadErased<T>, &Detail::WriteErased<T>,
                                       std::is_enum_v<T>};

} // namespace Wallkeep
