// The input is one MessagePack value, which is read as several types.
#include <map>
#include <set>

#include "base/date_time.h"
#include "base/json.h"
#include "common/serialization/frame_sync_messages.h"
#include "fuzz/fuzzer.h"
#include "sample/app/host/message_pack_serializer.h"

namespace Wallkeep {
namespace {

/// A field for each codec.
struct Everything {
    static void DescribeFields(FieldTable<Everything>& fields) {
        fields.UseIntegerKeys();
        WALLKEEP_FIELD(fields, Date);
        WALLKEEP_FIELD(fields, Duration);
        WALLKEEP_FIELD(fields, Real);
        WALLKEEP_FIELD(fields, Flag);
        WALLKEEP_FIELD(fields, Blob);
        WALLKEEP_FIELD(fields, Names);
        WALLKEEP_FIELD(fields, Ids);
        WALLKEEP_FIELD(fields, Next);
    }

    DateTime Date;
    TimeSpan Duration;
    float Real = 0.0f;
    std::optional<bool> Flag;
    Bytes Blob;
    std::map<std::int16_t, std::string> Names;
    std::set<std::uint64_t> Ids;
    // Lets the input nest the type in itself to a depth of its choosing; a null pointer ends the
    // chain.
    std::unique_ptr<Everything> Next;
};

template <class T>
void ReadAs(ByteSpan input) {
    Sample::MessagePackSerializer serializer;
    T value;
    if (Accepts([&] { value = serializer.Deserialize<T>(input); })) {
        // Writing and rereading are outside Accepts, so a refusal of our own bytes is a finding.
        const Bytes written = serializer.Serialize(value);
        // Compared with the first writing and not with the input, since MessagePack has several
        // forms for one value: 1 may arrive as 01 or as CC 01. Comparing bytes also spares the
        // types an equality operator and copes with a NaN in Real.
        Check(serializer.Serialize(serializer.Deserialize<T>(written)) == written,
              "a message reads back as written");
    }
}

} // namespace

void Fuzz(ByteSpan input) {
    ReadAs<Everything>(input);
    ReadAs<Json>(input);
    ReadAs<RestoreFrameSyncPackagesMsg>(input);
}

} // namespace Wallkeep
