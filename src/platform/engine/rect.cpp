/*
 * Maps the corner and size to lower-case field names; derived edges are not described.
 */
#include "platform/engine/rect.h"

#include "base/record.h"

namespace Wallkeep {

void Rect::DescribeFields(FieldTable<Rect>& fields) {
    fields.Add("x", &Rect::X);
    fields.Add("y", &Rect::Y);
    fields.Add("width", &Rect::Width);
    fields.Add("height", &Rect::Height);
}

} // namespace Wallkeep
