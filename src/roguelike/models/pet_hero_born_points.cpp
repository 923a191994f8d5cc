/*
 * Registers the list of born points in the field table, so that a template can fill it.
 */
#include "roguelike/models/pet_hero_born_points.h"

#include "platform/engine/scene_template.h"
#include "platform/engine/transform.h"

namespace Wallkeep::DuruderuzOdov {

void PetHeroBornPoints::DescribeFields(FieldTable<PetHeroBornPoints>& fields) {
    WALLKEEP_FIELD(fields, m_BornPoints);
}

} // namespace Wallkeep::DuruderuzOdov
