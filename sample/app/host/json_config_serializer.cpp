/*
 * Converts configuration between JSON text and typed objects, with a Json tree as the step
 * between. Both ways of reading parse under the same rule for repeated names, so a text that is
 * refused as a tree is refused as an object as well.
 */
#include "sample/app/host/json_config_serializer.h"

#include "base/bytes.h"
#include "base/json.h"

namespace Wallkeep::Sample {

std::shared_ptr<void> JsonConfigSerializer::Deserialize(std::string_view bytes,
                                                        const ConfigType& type,
                                                        const ReadOptions& options) {
    return type.Convert(Json::Parse(bytes, RepeatedNames::Refuse), options);
}

void JsonConfigSerializer::Serialize(const void* value, const ValueType& type,
                                     MemoryStream& output) {
    const Json tree = Json::Write([&](ValueWriter& writer) { type.Write(writer, value); });
    // The text is a temporary that lives until this statement ends, so its bytes must be written
    // within it.
    output.Write(AsBytes(tree.ToString(JsonStyle::Indented)));
}

Json JsonConfigSerializer::AsJToken(std::string_view bytes) {
    return Json::Parse(bytes, RepeatedNames::Refuse);
}

} // namespace Wallkeep::Sample
