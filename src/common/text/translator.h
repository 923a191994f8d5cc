#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Wallkeep::inline Common2 {

/// Turns the text keys of definitions (names, descriptions, hints, titles) into what players read.
class ITranslator {
public:
    virtual ~ITranslator() = default;

    virtual std::string Translate(std::string_view text) const = 0;
};

namespace Translator {

/// Leaves every text as it is.
class DefaultTranslator final : public ITranslator {
public:
    std::string Translate(std::string_view text) const override { return std::string(text); }
};

/// A `DefaultTranslator` until the application sets another, before other threads start.
const ITranslator& Instance();
void SetInstance(std::shared_ptr<const ITranslator> translator);

} // namespace Translator

} // namespace Wallkeep::inline Common2
