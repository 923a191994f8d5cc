/*
 * Keeps the current translator in process-wide state, starting with one that returns texts
 * unchanged.
 */
#include "common/text/translator.h"

#include "base/checks.h"
#include "base/process_state.h"

namespace Wallkeep::inline Common2 {

namespace {

struct InstalledTranslator {
    std::shared_ptr<const ITranslator> Current = std::make_shared<Translator::DefaultTranslator>();
};

} // namespace

const ITranslator& Translator::Instance() {
    // The reference holds no ownership: it ends with the translator, which may be when
    // `SetInstance` replaces it.
    return Require(ProcessWide<InstalledTranslator>::Get().Current, "The translator");
}

void Translator::SetInstance(std::shared_ptr<const ITranslator> translator) {
    ProcessWide<InstalledTranslator>::Get().Current = std::move(translator);
}

} // namespace Wallkeep::inline Common2
