#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// Sits on the city wall's template and says where the heroes stand, the main hero first.
class PetHeroBornPoints final : public Engine::Component {
public:
    std::vector<Ref<Transform>> m_BornPoints;

    static void DescribeFields(FieldTable<PetHeroBornPoints>& fields);
};

} // namespace Wallkeep::DuruderuzOdov
