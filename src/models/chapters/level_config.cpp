/*
 * Translates a chapter's texts from their keys and registers the fields common to chapters, which
 * `RoguelikeChapter` pulls in through `Base<IChapter>()` before adding its own.
 */
#include "models/chapters/level_config.h"

#include "base/record.h"
#include "common/text/translator.h"

namespace Wallkeep::Models {

std::string IChapter::GetTitle() const {
    return Translator::Instance().Translate(TitleKey);
}

std::string IChapter::GetDescription() const {
    return Translator::Instance().Translate(DescriptionKey);
}

void IChapter::DescribeFields(FieldTable<IChapter>& fields) {
    WALLKEEP_FIELD(fields, Name);
    fields.Add("Title", &IChapter::TitleKey);
    fields.Add("Description", &IChapter::DescriptionKey);
}

} // namespace Wallkeep::Models
