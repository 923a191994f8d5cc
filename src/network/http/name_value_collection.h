#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Wallkeep::Network {

/// Names, in order of first use and whatever their case, each with one or more values.
class NameValueCollection {
public:
    struct Entry {
        /// The values, joined by commas.
        std::string GetValue() const;

        std::string Name;
        std::vector<std::string> Values;
    };

    /// Keeps the name's earlier values.
    void Add(std::string_view name, std::string value);
    /// Replaces them.
    void Set(std::string_view name, std::string value);

    const Entry* Find(std::string_view name) const;
    /// The name's values, joined by commas.
    std::optional<std::string> Get(std::string_view name) const;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    Entry& GetOrAdd(std::string_view name);

    std::vector<Entry> _entries;
    /// By the name in lower case. A peer's form may have a hundred thousand fields.
    std::map<std::string, std::size_t> _indexes;
};

} // namespace Wallkeep::Network
