#include "models/chapters/level_config.h"

#include "common/text/translator.h"

namespace Wallkeep::Models {

std::string IChapter::GetTitle() const {
    return Translator::Instance().Translate(TitleKey);
}

} // namespace Wallkeep::Models
