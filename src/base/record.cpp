/*
 * Fills a record's field table, then reads and writes records by walking it. AddField and Inherit
 * append to one vector of fields; BuildIndexes then derives the look-up lists, which hold pointers
 * into that vector, so no field may be added after it. Read matches input to fields by name or by
 * position, and each field adds its byte offset to the record's address and hands over to its
 * value type.
 */
#include "base/record.h"

#include <algorithm>

#include "base/exception.h"
#include "base/format.h"
#include "base/text.h"

namespace Wallkeep {
namespace {

/// Length first, since that tells most names apart without reading them.
bool NameIsLess(std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

template <class Number>
std::string DescribeOutsideOf(Number value, Number min, Number max) {
    if (value < min) {
        return Format("{0} is less than the smallest, {1}", value, min);
    }
    // Negated rather than written as value > max, because NaN fails every comparison: it slips
    // past the first test and must be caught here.
    if (!(value <= max)) {
        return Format("{0} is more than the largest, {1}", value, max);
    }
    return {};
}

} // namespace

void ThrowListedTwice(std::string_view list, std::size_t index, std::string_view field,
                      std::string_view noun, std::size_t first, std::string_view shownKey) {
    throw InvalidDataException(Format("{0}[{1}].{2}: the {3} is listed twice, first at [{4}] '{5}'",
                                      list, index, field, noun, first, shownKey));
}

std::string DescribeOutside(double value, double min, double max) {
    return DescribeOutsideOf(value, min, max);
}

std::string DescribeOutside(float value, float min, float max) {
    return DescribeOutsideOf(value, min, max);
}

// Keeps a view of the name and a pointer to the type, so both must outlive the table.
FieldInfo::FieldInfo(std::string_view name, const ValueType& type, std::ptrdiff_t offset)
    : _name(name), _type(&type), _offset(offset) {}

void FieldInfo::Read(const ValueReader& reader, void* record) const {
    if (IsReadOnly()) {
        throw ArgumentException(Format("The property {0} is read-only.", _name));
    }
    if (_isBounded) {
        CheckBounds(reader);
    }
    _type->Read(reader, static_cast<char*>(record) + _offset);
}

void FieldInfo::CheckBounds(const ValueReader& reader) const {
    const ValueKind kind = reader.GetKind();
    // A value that is not a number skips the bounds and is left to the field type's own reader.
    if (kind != ValueKind::Integer && kind != ValueKind::Real) {
        return;
    }
    if (const std::string outside = DescribeOutside(reader.ReadReal(), _min, _max);
        !outside.empty()) {
        reader.Fail(outside);
    }
}

void FieldInfo::Write(ValueWriter& writer, const void* record) const {
    _type->Write(writer, static_cast<const char*>(record) + _offset);
}

FieldInfo& FieldInfo::Transient() {
    _isTransient = true;
    return *this;
}

FieldInfo& FieldInfo::Within(double min, double max) {
    _isBounded = true;
    _min = min;
    _max = max;
    return *this;
}

RecordInfo::RecordInfo() = default;
RecordInfo::~RecordInfo() = default;

// The reference points into a growing vector and may dangle once another field is added, so
// modifiers must be chained on it at once.
FieldInfo& RecordInfo::AddField(std::string_view name, const ValueType& type,
                                std::ptrdiff_t offset) {
    return _fields.emplace_back(name, type, offset);
}

void RecordInfo::Inherit(const RecordInfo& base, std::ptrdiff_t offset) {
    for (FieldInfo field : base._fields) {
        // Works on a copy, so the base's own table stays as it was. With the base 16 bytes into
        // this class, a field at offset 8 becomes 24, and its depth goes from 0 to 1.
        field._offset += offset;
        ++field._inheritanceDepth;
        _fields.push_back(std::move(field));
    }
    _hasIntegerKeys |= base._hasIntegerKeys;
}

void RecordInfo::BuildIndexes() {
    for (const FieldInfo& field : _fields) {
        _properties.push_back(&field);
        if (field.IsSerialized()) {
            _serialized.push_back(&field);
        }
    }
    // Stability keeps table order within each depth.
    std::ranges::stable_sort(_properties, {}, &FieldInfo::_inheritanceDepth);

    // Sorts a copy, since _serialized must stay in table order: that order gives the integer keys
    // and the order of writing.
    _serializedByName = _serialized;
    std::ranges::stable_sort(_serializedByName, NameIsLess, &FieldInfo::_name);
    // Sorting has put equal names side by side. A field that repeats an inherited name is caught
    // too, but transient and read-only ones are not in this list.
    const auto repeated = std::ranges::adjacent_find(_serializedByName, {}, &FieldInfo::_name);
    if (repeated != _serializedByName.end()) {
        throw ArgumentException(Format("The field {0} is listed twice.", (*repeated)->_name));
    }
}

const FieldInfo* RecordInfo::FindSerialized(std::string_view name, bool ignoreCase) const {
    // The search must use the same ordering as the sort. It yields the first name not less than
    // the one sought, hence the equality test below.
    const auto exact =
        std::ranges::lower_bound(_serializedByName, name, NameIsLess, &FieldInfo::_name);
    if (exact != _serializedByName.end() && (*exact)->_name == name) {
        return *exact;
    }
    if (ignoreCase) {
        // Reached only without an exact match; of names that differ just in case, the first in
        // table order wins.
        for (const FieldInfo* field : _serialized) {
            if (EqualsIgnoreCase(field->_name, name)) {
                return field;
            }
        }
    }
    return nullptr;
}

void RecordInfo::Read(const ValueReader& reader, void* record) const {
    if (_hasIntegerKeys && reader.GetKind() == ValueKind::Array) {
        auto field = _serialized.begin();
        reader.ReadArray([&](const ValueReader& element) {
            if (field != _serialized.end()) {
                if (!element.IsNull()) {
                    (*field)->Read(element, record);
                }
                // Steps past a null as well, or later values would shift: in [1, null, 3] the 3
                // belongs to the third field. Surplus elements are ignored, and a short array
                // leaves the remaining fields untouched.
                ++field;
            }
        });
        return;
    }
    const bool ignoreCase = reader.GetOptions().IgnoreCase;
    reader.ReadMap([&](const ValueReader& key, const ValueReader& value) {
        const FieldInfo* field = FindSerialized(key.ReadString(), ignoreCase);
        // A known key with a null value takes neither branch, so it is not reported as unknown.
        if (field && !value.IsNull()) {
            field->Read(value, record);
        } else if (!field) {
            if (UnknownKeyListener* listener = reader.GetOptions().UnknownKeys) {
                ReportUnknownKey(*listener);
            }
        }
    });
}

void RecordInfo::ReportUnknownKey(UnknownKeyListener& listener) const {
    std::vector<std::string_view> names;
    names.reserve(_serialized.size());
    for (const FieldInfo* field : _serialized) {
        names.push_back(field->_name);
    }
    // The map's reader has already added the key to the path.
    listener.OnUnknownKey(listener._path, names);
}

void RecordInfo::Write(ValueWriter& writer, const void* record) const {
    // The array form needs both the table and the writer to use integer keys. The size announced
    // below matches the loop, which writes every serialised field, whatever its value.
    const bool byName = !_hasIntegerKeys || !writer.UsesIntegerKeys();
    if (byName) {
        writer.BeginMap(_serialized.size());
    } else {
        writer.BeginArray(_serialized.size());
    }
    for (const FieldInfo* field : _serialized) {
        if (byName) {
            writer.WriteString(field->_name);
        }
        field->Write(writer, record);
    }
}

} // namespace Wallkeep
