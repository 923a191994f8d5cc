#pragma once

#include <bit>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/attributes.h"
#include "base/codec.h"
#include "base/text.h"

namespace Wallkeep {

/// One line of a record's field table. `record` is always the address of the table's own class.
class FieldInfo {
public:
    /// `type` reads and writes what lies `offset` bytes into the record.
    FieldInfo(std::string_view name, const ValueType& type, std::ptrdiff_t offset);

    std::string_view GetName() const { return _name; }
    const ValueType& GetType() const { return *_type; }
    const Attributes& GetAttributes() const { return _attributes; }
    bool IsReadOnly() const { return _type->Read == nullptr; }
    bool IsSerialized() const { return !_isTransient && !IsReadOnly(); }

    /// Throws `ArgumentException` for a read-only field.
    void Read(const ValueReader& reader, void* record) const;
    void Write(ValueWriter& writer, const void* record) const;

    /// Marks the field with metadata records.
    template <class... Attribute>
    FieldInfo& With(Attribute... attributes) {
        (_attributes.Add(std::move(attributes)), ...);
        return *this;
    }

    /// Leaves the field to property look-up alone: no format holds it, and it takes no key.
    FieldInfo& Transient();

    /// Refuses to read a number outside [min, max], NaN included, naming the field: for content
    /// whose value asks for work in proportion to it, or that has no meaning past a bound.
    FieldInfo& Within(double min, double max);

private:
    friend class RecordInfo;

    void CheckBounds(const ValueReader& reader) const;

    std::string_view _name;
    const ValueType* _type;
    std::ptrdiff_t _offset;
    Attributes _attributes;
    int _inheritanceDepth = 0;
    bool _isTransient = false;
    bool _isBounded = false;
    double _min = 0.0;
    double _max = 0.0;
};

/// Empty when `value` lies within [min, max]; otherwise why not, as in "1001 is more than the
/// largest, 1000". NaN lies within no bounds. The words of every bound on content.
std::string DescribeOutside(double value, double min, double max);
std::string DescribeOutside(float value, float min, float max);

/// Throws the content error for the list that `list` names as a message begins ("GMCommands.json:
/// ", "HeroWeapons.json: Archer") whose element `index` repeats the `field` of element `first`,
/// shown as `shownKey`: "GMCommands.json: [2].Name: the command is listed twice, first at [0]
/// 'Pause'".
[[noreturn]] void ThrowListedTwice(std::string_view list, std::size_t index, std::string_view field,
                                   std::string_view noun, std::size_t first,
                                   std::string_view shownKey);

/// Throws `ThrowListedTwice` at the first element whose `key` an earlier element holds, where a
/// look-up would only ever find the earlier one. `show` words a key for the message.
template <class Items, class Key, class Show>
void RefuseRepeatedKeys(const Items& items, Key key, Show show, std::string_view list,
                        std::string_view field, std::string_view noun) {
    for (std::size_t index = 1; index < items.size(); ++index) {
        for (std::size_t first = 0; first < index; ++first) {
            if (std::invoke(key, items[first]) == std::invoke(key, items[index])) {
                ThrowListedTwice(list, index, field, noun, first,
                                 show(std::invoke(key, items[index])));
            }
        }
    }
}

/// `RefuseRepeatedKeys` for keys that are names, shown as `ShownName` shows them.
template <class Items, class Key>
void RefuseRepeatedNames(const Items& items, Key key, std::string_view list, std::string_view field,
                         std::string_view noun) {
    RefuseRepeatedKeys(
        items, key, [](std::string_view name) { return ShownName{name}.ToString(); }, list, field,
        noun);
}

/// The finished field table of a record class; see `FieldTable`.
class RecordInfo {
public:
    RecordInfo();
    RecordInfo(const RecordInfo&) = delete;
    ~RecordInfo();

    /// In table order, inherited fields where `Base` stands.
    const std::vector<FieldInfo>& GetFields() const { return _fields; }
    /// The class's own fields in table order, then those of each base, nearest first.
    const std::vector<const FieldInfo*>& GetProperties() const { return _properties; }

    /// Absent members keep their values, unknown ones are ignored (and told to the options'
    /// `UnknownKeys`), and null changes nothing.
    void Read(const ValueReader& reader, void* record) const;
    void Write(ValueWriter& writer, const void* record) const;

    /// In formats that allow it the record is an array, and a field's key is its position among
    /// the serialised fields. Subclasses inherit this.
    void UseIntegerKeys() { _hasIntegerKeys = true; }

protected:
    FieldInfo& AddField(std::string_view name, const ValueType& type, std::ptrdiff_t offset);
    void Inherit(const RecordInfo& base, std::ptrdiff_t offset);
    void BuildIndexes();

private:
    const FieldInfo* FindSerialized(std::string_view name, bool ignoreCase) const;
    void ReportUnknownKey(UnknownKeyListener& listener) const;

    std::vector<FieldInfo> _fields;
    std::vector<const FieldInfo*> _properties;
    std::vector<const FieldInfo*> _serialized;
    std::vector<const FieldInfo*> _serializedByName;
    bool _hasIntegerKeys = false;
};

template <class T>
const RecordInfo& RecordOf();

namespace Detail {

/// A pointer to a data member is that member's offset on every ABI that we build for.
template <class Member, class Class>
std::ptrdiff_t OffsetOf(Member Class::*member) {
    return std::bit_cast<std::ptrdiff_t>(member);
}

template <class Class, auto Getter>
using PropertyType = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), const Class&>>;

template <class Class, auto Getter>
void WriteProperty(ValueWriter& writer, const void* record) {
    WriteValue(writer, (static_cast<const Class*>(record)->*Getter)());
}

template <class Class, auto Getter, auto Setter>
void ReadProperty(const ValueReader& reader, void* record) {
    (static_cast<Class*>(record)->*Setter)(ReadValue<PropertyType<Class, Getter>>(reader));
}

} // namespace Detail

/// Lists a record's fields, once, for JSON, MessagePack and property look-up alike.
///
///     struct WaveDefine : Define {                                    // wave_define.h
///         float Interval = 0.0f;
///         std::vector<std::string> Buffs;
///
///         static void DescribeFields(FieldTable<WaveDefine>& fields);
///     };
///
///     void WaveDefine::DescribeFields(FieldTable<WaveDefine>& fields) { // wave_define.cpp
///         fields.Base<Define>();
///         WALLKEEP_FIELD(fields, Interval);
///         WALLKEEP_FIELD(fields, Buffs).With(ClientSyncMemberAttribute());
///         fields.Add("Hint", &WaveDefine::_hintKey);
///         fields.Property<&WaveDefine::GetLevel, &WaveDefine::SetLevel>("Level");
///     }
///
/// A message begins its table with `fields.UseIntegerKeys()` and lists its fields in key order. A
/// subclass that adds no field needs no table. A free `DescribeFields(FieldTable<T>&)` in `T`'s
/// namespace serves in place of the static one. A field may have any type that has a `Codec`.
/// Names must be literals.
template <class T>
class FieldTable : public RecordInfo {
public:
    using Record = T;

    template <class BaseClass>
    void Base() {
        const char T::*start = std::bit_cast<char BaseClass::*>(std::ptrdiff_t{0});
        Inherit(RecordOf<BaseClass>(), Detail::OffsetOf(start));
    }

    template <class Member, class Owner>
    FieldInfo& Add(std::string_view name, Member Owner::*member) {
        return AddField(name, ValueTypeOf<Member>, Detail::OffsetOf<Member, T>(member));
    }

    /// A field that is reached through member functions.
    template <auto Getter, auto Setter>
    FieldInfo& Property(std::string_view name) {
        using Value = Detail::PropertyType<T, Getter>;
        static constexpr ValueType Type{&typeid(Value), &Detail::ReadProperty<T, Getter, Setter>,
                                        &Detail::WriteProperty<T, Getter>, std::is_enum_v<Value>};
        return AddField(name, Type, 0);
    }

    /// A read-only property, which is transient.
    template <auto Getter>
    FieldInfo& Property(std::string_view name) {
        using Value = Detail::PropertyType<T, Getter>;
        static constexpr ValueType Type{&typeid(Value), nullptr, &Detail::WriteProperty<T, Getter>,
                                        std::is_enum_v<Value>};
        return AddField(name, Type, 0);
    }

private:
    friend const RecordInfo& RecordOf<T>();

    FieldTable() {
        if constexpr (requires { T::DescribeFields(*this); }) {
            T::DescribeFields(*this);
        } else if constexpr (requires { &T::DescribeFields; }) {
            InheritFrom(&T::DescribeFields);
        } else {
            DescribeFields(*this);
        }
        BuildIndexes();
    }

    template <class BaseClass>
    void InheritFrom(void (*)(FieldTable<BaseClass>&)) {
        Base<BaseClass>();
    }
};

template <class T>
concept DescribedRecord = std::is_class_v<T> &&(
    requires { &T::DescribeFields; } ||
    requires(FieldTable<T> & fields) { DescribeFields(fields); });

/// Built on first use by any thread, and never changed afterwards.
template <class T>
const RecordInfo& RecordOf() {
    // Never destroyed: threads may still be serialising while the process exits.
    static const RecordInfo& table = *new FieldTable<T>();
    return table;
}

template <DescribedRecord T>
struct Codec<T> {
    static void Read(const ValueReader& reader, T& record) { RecordOf<T>().Read(reader, &record); }
    static void Write(ValueWriter& writer, const T& record) {
        RecordOf<T>().Write(writer, &record);
    }
};

} // namespace Wallkeep

/// Adds the data member `Name` to a field table under its own name.
#define WALLKEEP_FIELD(fields, Name) \
    (fields).Add(#Name, &std::remove_reference_t<decltype(fields)>::Record::Name)

/// Adds the pair `GetName` and `SetName` to a field table under `Name`.
#define WALLKEEP_PROPERTY(fields, Name)                                          \
    (fields)                                                                     \
        .Property<&std::remove_reference_t<decltype(fields)>::Record::Get##Name, \
                  &std::remove_reference_t<decltype(fields)>::Record::Set##Name>(#Name)
