#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "common/defines/define.h"
#include "common/defines/value_param.h"

namespace Wallkeep {
class TypeInfo;
}

namespace Wallkeep::inline Common2 {

/// Marks a define type whose defines are made into entities by `DefineManager::CreateEntity`.
/// Loading its file checks that the `EntityType` of each such define names an entity class that
/// can be created, and that the define's parameters are ones that the class reads (see
/// `ParamNamesAttribute`).
struct EntityDefineAttribute {
    using ParamsOf = const std::vector<FloatParam>* (*)(const Define&);
    using TextParamsOf = const std::vector<StringParam>* (*)(const Define&);
    /// A text that the define's reader shows, and the field that holds it.
    struct ShownText {
        std::string_view Field;
        std::string Text;
    };

    /// Which defines of the type are made into entities; null when all are. The others keep an
    /// empty `EntityType` by rule, and are not checked.
    bool (*CreatesEntity)(const Define&) = nullptr;
    /// The define's `FloatParams` and `StringParams`; null for a type without them.
    ParamsOf FloatParams = nullptr;
    TextParamsOf StringParams = nullptr;
    /// For defines whose parameters are read by the entity of another define (a card level's by
    /// its card's), the name of that define; null otherwise. They are checked once every file
    /// has loaded.
    std::string_view (*ReaderOf)(const Define&) = nullptr;
    /// For defines whose reader shows a text of theirs (a card level's `Introduction`), that text,
    /// as it is shown; null otherwise. It is checked with the parameters, against what the reader's
    /// class fills into it (see `FilledTextAttribute`).
    ShownText (*ShownTextOf)(const Define&) = nullptr;

    /// Finds the parameter lists of `TDefine` by their member names.
    template <class TDefine>
    static EntityDefineAttribute Of(bool (*createsEntity)(const Define&) = nullptr,
                                    std::string_view (*readerOf)(const Define&) = nullptr) {
        EntityDefineAttribute attribute{createsEntity};
        attribute.ReaderOf = readerOf;
        if constexpr (requires(const TDefine& define) { define.FloatParams; }) {
            attribute.FloatParams = [](const Define& define) {
                return &dynamic_cast<const TDefine&>(define).FloatParams;
            };
        }
        if constexpr (requires(const TDefine& define) { define.StringParams; }) {
            attribute.StringParams = [](const Define& define) {
                return &dynamic_cast<const TDefine&>(define).StringParams;
            };
        }
        return attribute;
    }
};

/// A text parameter that is read in a form of its own, such as a vector.
struct TextParamForm {
    std::string_view Name;
    bool (*IsValid)(std::string_view text) = nullptr;
    /// What the error says after the value: "is not a vector."
    std::string_view Problem;
};

/// Marks an entity class with the parameter names that it reads from its define, beyond those
/// that its bases read. Once a class or one of its bases carries the record, a define of that class
/// whose parameter has a name that none of them lists gives an error at load: the parameter would
/// change nothing, and the one meant keeps its default. `AnyStringName` is for a class that reads
/// every text parameter whatever its name. The names of `StringForms` are read too, and a value
/// not of its form refuses the file: the class could not read it.
struct ParamNamesAttribute {
    std::vector<std::string_view> FloatNames;
    std::vector<std::string_view> StringNames;
    std::vector<TextParamForm> StringForms;
    /// For a class that reads parameters by their place in the list, whatever their names.
    bool AnyFloatName = false;
    bool AnyStringName = false;
};

/// Marks an entity class that fills values into the text that it shows of its define, with
/// `Format`: a card whose `Introduction` is "Trade {0}% of the wall's blood for {1} levels.". A
/// class without it shows the text as written, braces and all. Loading checks each such text: a
/// placeholder that the class cannot fill is an error, and one in the text of a class that fills
/// none is a warning.
struct FilledTextAttribute {
    /// What each value is, from `{0}` on: "the share of the wall's blood that it takes, in
    /// percent".
    std::vector<std::string_view> Values;
    /// What `Format` refuses in `text` filled as the class fills it, with values of its types, as
    /// `DescribeFormatMistake` says it; empty when the text can be filled.
    std::string (*DescribeMistake)(std::string_view text) = nullptr;

    /// "{0}, the share ..., and {1}, the levels ...".
    std::string DescribeValues() const;
};

/// Checks the text that the entity class `entityClass` shows of `define` (see `ShownTextOf`),
/// read from `fileName`: logs an error for a placeholder that the class cannot fill, and a warning
/// for placeholders that a class that fills none shows as written, and for a text that is empty or
/// blank. A null `entityClass` stands for a reader that makes no entity and shows the text as
/// written.
void CheckShownText(std::string_view fileName, const Define& define,
                    const EntityDefineAttribute& defineKind, const TypeInfo* entityClass);

/// Describes, for the errors of a define read from `fileName`, each parameter of `define` whose
/// name the entity class `entityClass` does not read. Empty when there is none, or when the class
/// lists no names.
std::vector<std::string> DescribeUnreadParams(std::string_view fileName, const Define& define,
                                              const EntityDefineAttribute& defineKind,
                                              const TypeInfo& entityClass);

/// Throws `InvalidDataException` for the first text parameter of `define` that `entityClass` reads
/// in a form of its own (`TextParamForm`) and that is not of that form.
void RequireParamForms(std::string_view fileName, const Define& define,
                       const EntityDefineAttribute& defineKind, const TypeInfo& entityClass);

} // namespace Wallkeep::inline Common2
