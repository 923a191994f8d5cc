// The input is values in the raw encoding, each after a byte that says which kind it is.
#include "common/serialization/fast_binary_reader.h"
#include "common/serialization/fast_binary_writer.h"
#include "fuzz/fuzzer.h"

namespace Wallkeep {
namespace {

void CheckRoundTrip(const std::string& text) {
    // Sized by SizeOf alone, so the trip also tests that the size it states is enough for the
    // writer.
    Bytes bytes(FastBinaryConverter::SizeOf(text));
    FastBinaryWriter{.Buffer = bytes}.Write(std::string_view(text));
    Check(FastBinaryReader{.Buffer = bytes}.ReadString() == text, "a text reads back as written");
}

void ReadOne(FastBinaryReader& reader) {
    // Any byte picks a kind: 13 % 5 = 3 gives the raw copy, and a remainder of 4 falls to the
    // text.
    switch (reader.ReadByte() % 5) {
        case 0:
            reader.ReadBoolean();
            break;
        case 1:
            reader.ReadDouble();
            break;
        case 2:
            reader.ReadDecimal();
            break;
        case 3: {
            Bytes destination(16);
            // Offset and length come from the input, so they may be negative or reach beyond the
            // 16 bytes, and Read has to refuse them.
            const int offset = reader.ReadInt();
            reader.Read(destination, offset, reader.ReadInt());
            break;
        }
        default:
            CheckRoundTrip(reader.ReadString());
    }
}

} // namespace

void Fuzz(ByteSpan input) {
    FastBinaryReader reader{.Buffer = input};
    // Each turn takes at least the kind byte, so the input runs out in the end and the reader's
    // refusal stops the loop.
    while (Accepts<ArgumentOutOfRangeException>([&] { ReadOne(reader); })) {
    }
    Check(reader.Position <= std::ssize(input), "the reader stays within its buffer");
}

} // namespace Wallkeep
