#pragma once

#include <memory>
#include <string>
#include <utility>

namespace Wallkeep {
template <class T>
class FieldTable;
}

namespace Wallkeep::inline Common2 {

/// The base of every named definition. Once loaded, a define is shared and read-only.
class Define : public std::enable_shared_from_this<Define> {
public:
    /// The key under which the define stands in its file; unique across all define types.
    std::string Name;
    /// The registered name of the entity class that the define creates, or empty.
    std::string EntityType;
    bool IsVisible = false;

    virtual ~Define() = default;

    // The setters take a text key, and the getters translate it.
    std::string GetDisplayName() const;
    void SetDisplayName(std::string key) { _displayName = std::move(key); }
    std::string GetDescription() const;
    void SetDescription(std::string key) { _description = std::move(key); }

    static void DescribeFields(FieldTable<Define>& fields);

private:
    std::string _displayName;
    std::string _description;
};

/// A pointer that keeps a loaded define alive past `DefineManager::Stop`. A define that no
/// `shared_ptr` owns is only pointed at.
template <class TDefine>
std::shared_ptr<const TDefine> ShareDefine(const TDefine& define) {
    return {define.weak_from_this().lock(), &define};
}

/// Marks a define type with the file that holds all its defines.
struct DefineAttribute {
    explicit DefineAttribute(std::string fileName) : FileName(std::move(fileName)) {}

    std::string FileName;
};

/// Marks a class and its subclasses as entity classes, which `Define::EntityType` names by their
/// dotted name or by their simple one.
struct EntityAttribute {
    explicit EntityAttribute(bool useFullName) : UseFullName(useFullName) {}

    bool UseFullName;
};

/// Orders defines by name in the zh-CN collation; as a function object it is "less than".
struct DefineComparer {
    static int Compare(const Define& x, const Define& y);

    template <class Pointer>
    bool operator()(const Pointer& x, const Pointer& y) const {
        return Compare(*x, *y) < 0;
    }
};

} // namespace Wallkeep::inline Common2
