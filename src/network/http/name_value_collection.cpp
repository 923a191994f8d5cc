#include "network/http/name_value_collection.h"

#include "base/text.h"

namespace Wallkeep::Network {

std::string NameValueCollection::Entry::GetValue() const {
    std::string joined;
    for (std::size_t i = 0; i < Values.size(); ++i) {
        joined.append(i == 0 ? "" : ",").append(Values[i]);
    }
    return joined;
}

void NameValueCollection::Add(std::string_view name, std::string value) {
    GetOrAdd(name).Values.push_back(std::move(value));
}

void NameValueCollection::Set(std::string_view name, std::string value) {
    GetOrAdd(name).Values = {std::move(value)};
}

const NameValueCollection::Entry* NameValueCollection::Find(std::string_view name) const {
    const auto found = _indexes.find(ToLower(name));
    return found == _indexes.end() ? nullptr : &_entries[found->second];
}

std::optional<std::string> NameValueCollection::Get(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? std::optional(entry->GetValue()) : std::nullopt;
}

NameValueCollection::Entry& NameValueCollection::GetOrAdd(std::string_view name) {
    const auto [slot, isNew] = _indexes.try_emplace(ToLower(name), _entries.size());
    return isNew ? _entries.emplace_back(Entry{std::string(name)}) : _entries[slot->second];
}

} // namespace Wallkeep::Network
