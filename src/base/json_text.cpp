#include "base/json.h"

#include <unordered_set>

#include <nlohmann/json.hpp>

#include "base/exception.h"
#include "base/format.h"
#include "base/text.h"

// The only source that includes the JSON library. It reads and writes the text; the tree is ours,
// because the library's ordered object takes quadratic time over a file of thousands of defines.
namespace Wallkeep {

/// Makes a tree of the library's parse events.
class Json::Parser final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Parser(RepeatedNames repeated)
        : _refusesRepeatedNames(repeated == RepeatedNames::Refuse) {}

    Json Result;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override { return Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Array()); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        if (_refusesRepeatedNames && !_names.back().insert(name).second) {
            throw InvalidDataException(
                Format("{0}: the object already holds a member of this name", DescribeKey(name)));
        }
        std::get<std::vector<JsonMember>>(_open.back()._value).push_back({name});
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::json::exception& failure) override {
        // A number past the range of a double is said where it is written, as the readers say a
        // number past the range of its field.
        constexpr int NumberOverflow = 406;
        if (failure.id == NumberOverflow) {
            const std::string path = DescribeValue();
            throw InvalidDataException(
                Format("{0}{1}the number is out of range", path, path.empty() ? "" : ": "));
        }
        // The library's message begins with its own error id in brackets.
        const std::string message = failure.what();
        throw InvalidDataException(message.substr(message.find("] ") + 2));
    }

private:
    template <class T>
    bool Put(T&& value) {
        if (_open.empty()) {
            Result = std::forward<T>(value);
        } else if (auto* members = std::get_if<std::vector<JsonMember>>(&_open.back()._value)) {
            members->back().Value = std::forward<T>(value);
        } else {
            _open.back().Add(std::forward<T>(value));
        }
        return true;
    }

    bool Open(Json container) {
        if (_open.size() == MaxDepth) {
            throw InvalidDataException("the document is nested too deeply");
        }
        _open.push_back(std::move(container));
        _names.emplace_back();
        return true;
    }

    bool Close() {
        Json container = std::move(_open.back());
        _open.pop_back();
        _names.pop_back();
        return Put(std::move(container));
    }

    /// The path from the document to the member `name` of the innermost open object:
    /// "Orchard.Buffs[2].Name".
    std::string DescribeKey(std::string_view name) const {
        std::string path = DescribeOpen(_open.size() - 1);
        path += path.empty() ? "" : ".";
        return path + ShownName{name}.ToString();
    }

    /// The path from the document to the value that is being read: "Orchard.Buffs[2]"; empty for
    /// the document itself.
    std::string DescribeValue() const { return DescribeOpen(_open.size()); }

    /// The path through the `depth` outermost open containers, each at the member or element that
    /// it is reading.
    std::string DescribeOpen(std::size_t depth) const {
        std::string path;
        for (std::size_t i = 0; i < depth; ++i) {
            if (const auto* members = std::get_if<std::vector<JsonMember>>(&_open[i]._value)) {
                path += path.empty() ? "" : ".";
                path += ShownName{members->back().Name}.ToString();
            } else {
                path += Format("[{0}]", std::get<std::vector<Json>>(_open[i]._value).size());
            }
        }
        return path;
    }

    const bool _refusesRepeatedNames;
    std::vector<Json> _open;
    /// The member names of each open container; empty for an array, and when names may repeat.
    std::vector<std::unordered_set<std::string>> _names;
};

class Json::Printer {
public:
    std::string Text;

    explicit Printer(JsonStyle style) : _isIndented(style == JsonStyle::Indented) {}

    void Print(const Json& json) {
        std::visit([this](const auto& held) { PrintHeld(held); }, json._value);
    }

private:
    template <class Scalar>
    void PrintHeld(const Scalar& value) {
        Text +=
            nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    template <class Item>
    void PrintHeld(const std::vector<Item>& items) {
        const char* brackets = std::is_same_v<Item, JsonMember> ? "{}" : "[]";
        Text += brackets[0];
        ++_depth;
        for (const Item& item : items) {
            Text += &item == items.data() ? "" : ",";
            BreakLine();
            Print(item);
        }
        --_depth;
        if (!items.empty()) {
            BreakLine();
        }
        Text += brackets[1];
    }

    void Print(const JsonMember& member) {
        PrintHeld(member.Name);
        Text += _isIndented ? ": " : ":";
        Print(member.Value);
    }

    void BreakLine() {
        if (_isIndented) {
            Text += '\n';
            Text.append(2 * _depth, ' ');
        }
    }

    bool _isIndented;
    std::size_t _depth = 0;
};

Json Json::Parse(std::string_view text, RepeatedNames repeated) {
    constexpr bool RefuseTrailingText = true;
    constexpr bool AllowComments = true;
    Parser parser(repeated);
    nlohmann::json::sax_parse(text, &parser, nlohmann::json::input_format_t::json,
                              RefuseTrailingText, AllowComments);
    return std::move(parser.Result);
}

std::string Json::ToString(JsonStyle style) const {
    Printer printer(style);
    printer.Print(*this);
    return std::move(printer.Text);
}

} // namespace Wallkeep
