#include "platform/engine/assets.h"

#include <algorithm>

#include "base/record.h"

namespace Wallkeep::Engine {

void SpriteAtlas::Entry::DescribeFields(FieldTable<Entry>& fields) {
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Rect);
}

std::unique_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto entry = std::ranges::find(_entries, name, &Entry::Name);
    return entry == _entries.end() ? nullptr : std::make_unique<Sprite>(entry->Name, entry->Rect);
}

} // namespace Wallkeep::Engine
