/*
 * Checks a loaded define against the entity class that reads it: its parameter names, the form of
 * its text parameters, and the text it shows. What the class accepts comes from its attributes,
 * and what the define holds comes through the function pointers of `EntityDefineAttribute`. The
 * outcome differs by check: unread names are returned as messages, a bad shown text is logged, and
 * a value of the wrong form throws.
 */
#include "common/defines/entity_define_attribute.h"

#include <algorithm>

#include "base/exception.h"
#include "base/format.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "common/core/logger.h"

namespace Wallkeep::inline Common2 {
namespace {

/// The names that a class and its bases read, and whether any of them takes every text name.
struct ReadNames {
    // Views, not copies of the text, so the names in the attribute records must outlive this.
    std::vector<std::string_view> Floats;
    std::vector<std::string_view> Strings;
    std::vector<TextParamForm> Forms;
    bool AnyFloatName = false;
    bool AnyStringName = false;
    // Tells a record without names from no record at all: with the first, every parameter is
    // unread, and with the second nothing is checked.
    bool IsListed = false;
};

ReadNames CollectReadNames(const TypeInfo& entityClass) {
    ReadNames names;
    const ParamNamesAttribute* last = nullptr;
    for (const TypeInfo* type = &entityClass; type; type = type->GetBase()) {
        // A class without a record of its own finds its base's: take each record once.
        const auto* own = type->FindAttribute<ParamNamesAttribute>();
        // Say A derives from B and B from C, and only B has a record. A finds B's and takes it, B
        // finds the same pointer and is skipped, and C finds none. The walk goes on after a miss
        // instead of stopping.
        if (!own || own == last) {
            continue;
        }
        last = own;
        names.IsListed = true;
        names.Floats.insert(names.Floats.end(), own->FloatNames.begin(), own->FloatNames.end());
        names.Strings.insert(names.Strings.end(), own->StringNames.begin(), own->StringNames.end());
        for (const TextParamForm& form : own->StringForms) {
            // A name with a form counts as a read name as well, or `DescribeUnread` would report
            // it.
            names.Strings.push_back(form.Name);
            names.Forms.push_back(form);
        }
        // Once one class in the chain takes every name, the whole chain does.
        names.AnyFloatName = names.AnyFloatName || own->AnyFloatName;
        names.AnyStringName = names.AnyStringName || own->AnyStringName;
    }
    return names;
}

std::string JoinNames(const std::vector<std::string_view>& names) {
    if (names.empty()) {
        // Completes the message "it reads none" for a class whose record lists no names.
        return "none";
    }
    std::string joined;
    for (const std::string_view name : names) {
        joined += joined.empty() ? "" : ", ";
        joined += name;
    }
    return joined;
}

template <class TValue>
void DescribeUnread(std::string_view fileName, const Define& define, std::string_view listName,
                    const std::vector<ValueParam<TValue>>& params,
                    const std::vector<std::string_view>& known, const TypeInfo& entityClass,
                    std::vector<std::string>& errors) {
    // The index goes into the message as the place in the list: if only the third parameter is
    // unknown, the error names `[2]`. A name that stands twice gives two errors.
    for (std::size_t index = 0; index < params.size(); ++index) {
        const std::string& name = params[index].Name;
        if (std::ranges::find(known, name) != known.end()) {
            continue;
        }
        errors.push_back(
            Format("{0}: {1}.{2}[{3}].Name: {4} reads no parameter '{5}'; it reads {6}", fileName,
                   ShownName{define.Name}, listName, index, entityClass.GetFullName(),
                   ShownName{name}, JoinNames(known)));
    }
}

/// "A and B": the classes that fill values into their text.
std::string JoinFillingClasses() {
    std::vector<std::string_view> names;
    for (const auto& module : TypeRegistry::Instance().GetModules()) {
        for (const auto& type : module->GetTypes()) {
            // Classes that cannot be created are left out, since no define could be made into one.
            if (type->CanCreate() && type->FindAttribute<FilledTextAttribute>()) {
                names.emplace_back(type->GetFullName());
            }
        }
    }
    std::string joined;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Two names give "A and B", three give "A, B and C".
        joined += index == 0 ? "" : index + 1 == names.size() ? " and " : ", ";
        joined += names[index];
    }
    return joined;
}

/// The first `{...}` of the text, or empty.
std::string_view FindPlaceholder(std::string_view text) {
    const std::size_t open = text.find('{');
    // The search starts at the opening brace, so an earlier `}` is passed over: in "a} {0}" the
    // braces are at 3 and 5, which gives "{0}". Without an opening brace it starts at `npos`,
    // finds nothing, and the result is empty.
    const std::size_t close = text.find('}', open);
    return close == std::string_view::npos ? std::string_view{}
                                           : text.substr(open, close - open + 1);
}

} // namespace

std::string FilledTextAttribute::DescribeValues() const {
    std::string described;
    for (std::size_t index = 0; index < Values.size(); ++index) {
        // Each value brings a comma of its own after its placeholder, so the last one is set off
        // by ", and " even when there are only two.
        described += index == 0 ? "" : index + 1 == Values.size() ? ", and " : ", ";
        described += "{" + std::to_string(index) + "}, " + std::string(Values[index]);
    }
    return described;
}

// Calls `ShownTextOf` without testing it, so the caller must pass a kind that has one.
void CheckShownText(std::string_view fileName, const Define& define,
                    const EntityDefineAttribute& defineKind, const TypeInfo* entityClass) {
    const EntityDefineAttribute::ShownText shown = defineKind.ShownTextOf(define);
    const std::string place = Format("{0}: {1}.{2}", fileName, ShownName{define.Name}, shown.Field);
    if (Trim(shown.Text).empty()) {
        Logger::Instance().LogWarning("{0}: there is no text, so none is shown", place);
        return;
    }
    // Without a class there is nothing to fill the text, so a null `entityClass` goes on to the
    // check for stray placeholders.
    const auto* filled = entityClass ? entityClass->FindAttribute<FilledTextAttribute>() : nullptr;
    if (filled) {
        const std::string mistake = filled->DescribeMistake(shown.Text);
        if (!mistake.empty()) {
            Logger::Instance().LogError("{0}: {1}; {2} fills {3}.", place, mistake,
                                        entityClass->GetFullName(), filled->DescribeValues());
        }
        // Returns with or without a mistake: braces are expected in the text of a class that fills
        // values.
        return;
    }
    // Only the first placeholder is named, so a text with several still gives one warning.
    if (const std::string_view placeholder = FindPlaceholder(shown.Text); !placeholder.empty()) {
        const std::string reader =
            entityClass
                ? entityClass->GetFullName()
                : ShownName{defineKind.ReaderOf ? defineKind.ReaderOf(define) : ""}.ToString();
        Logger::Instance().LogWarning(
            "{0}: '{1}' is shown as written, braces and all: {2} fills no value into its text; "
            "only {3} do",
            place, ShownName{placeholder}, reader, JoinFillingClasses());
    }
}

std::vector<std::string> DescribeUnreadParams(std::string_view fileName, const Define& define,
                                              const EntityDefineAttribute& defineKind,
                                              const TypeInfo& entityClass) {
    const ReadNames names = CollectReadNames(entityClass);
    std::vector<std::string> errors;
    // Without a record on the class or its bases, what it reads is unknown, and reporting every
    // parameter would be wrong.
    if (!names.IsListed) {
        return errors;
    }
    // The two lists are judged apart: a class that takes any float name can still have its text
    // names checked.
    if (defineKind.FloatParams && !names.AnyFloatName) {
        DescribeUnread(fileName, define, "FloatParams", *defineKind.FloatParams(define),
                       names.Floats, entityClass, errors);
    }
    if (defineKind.StringParams) {
        const std::vector<StringParam>& params = *defineKind.StringParams(define);
        if (!names.AnyStringName) {
            DescribeUnread(fileName, define, "StringParams", params, names.Strings, entityClass,
                           errors);
        }
    }
    return errors;
}

// Judges values, not names, so `AnyStringName` does not matter here: a class that reads every text
// parameter still has its forms enforced.
void RequireParamForms(std::string_view fileName, const Define& define,
                       const EntityDefineAttribute& defineKind, const TypeInfo& entityClass) {
    const ReadNames names = CollectReadNames(entityClass);
    if (!defineKind.StringParams || names.Forms.empty()) {
        return;
    }
    const std::vector<StringParam>& params = *defineKind.StringParams(define);
    // Goes by the forms, the class's own before its bases', so the first failure thrown need not
    // be the first in the define's list. If a class and its base both give a form for one name,
    // the value must pass both.
    for (const TextParamForm& form : names.Forms) {
        // A look-up reads the first parameter of a name; the others are never read.
        const auto param = std::ranges::find(params, form.Name, &StringParam::Name);
        // A missing parameter passes. With two parameters of the form's name at 1 and 2, only the
        // one at 1 is tested, and the message says `StringParams[1]`.
        if (param != params.end() && !form.IsValid(param->Value)) {
            throw InvalidDataException(Format(
                "{0}: {1}.StringParams[{2}].Value: '{3}' {4}", fileName, ShownName{define.Name},
                param - params.begin(), ShownName{param->Value}, form.Problem));
        }
    }
}

} // namespace Wallkeep::inline Common2
