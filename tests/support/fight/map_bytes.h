#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/exception.h"
#include "common/text/stream_persist_able.h"
#include "fight_core/grids/map_stream.h"

/// Helpers for the saved forms of the navigation and sight maps.
namespace Wallkeep::MapBytes {

/// Spaces are ignored.
inline Bytes FromHex(std::string_view text) {
    std::string digits(text);
    std::erase(digits, ' ');
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

/// A GZip member with one stored block, made without the compressor under test.
inline Bytes Pack(const Bytes& content) {
    MemoryStream packed;
    packed.Write(FromHex("1f8b0800 00000000 00ff 01"));
    packed.WriteLittleEndian(static_cast<std::uint16_t>(content.size()));
    packed.WriteLittleEndian(static_cast<std::uint16_t>(~content.size()));
    packed.Write(content);
    packed.WriteLittleEndian(
        static_cast<std::uint32_t>(crc32_z(0, content.data(), content.size())));
    packed.WriteLittleEndian(static_cast<std::uint32_t>(content.size()));
    return CopyBytes(packed.GetBytes());
}

inline Bytes Save(const IStreamPersistAble& map) {
    MemoryStream stream;
    map.SaveToStream(stream);
    return CopyBytes(stream.GetBytes());
}

inline void Load(IStreamPersistAble& map, Bytes packed) {
    MemoryStream stream(std::move(packed));
    map.LoadFromStream(stream);
}

/// What `map` saves, before compression; empty for another version.
inline Bytes GetContent(const IStreamPersistAble& map, int version) {
    MemoryStream stream(Save(map));
    Bytes bytes;
    AppCore::MapStream::Load(stream, version,
                             [&](MemoryStream& content) { bytes = CopyBytes(content.GetBytes()); });
    return bytes;
}

/// Replaces the bytes from `Offset` on.
struct Patch {
    const char* What;
    std::size_t Offset;
    const char* Hex;
};

/// A new `Map` must refuse `content` when it is cut short, packed badly or patched.
template <class Map>
void ExpectDamageRefused(const Bytes& content, std::initializer_list<Patch> patches) {
    const auto expectRefused = [](Bytes packed, const testing::Message& what) {
        Map map;
        EXPECT_THROW(Load(map, std::move(packed)), InvalidDataException) << what;
    };
    for (auto end = content.begin(); end != content.end(); ++end) {
        expectRefused(Pack({content.begin(), end}), testing::Message("content of ")
                                                        << end - content.begin());
    }
    Bytes packed = Pack(content);
    for (auto end = packed.begin(); end != packed.end(); ++end) {
        expectRefused({packed.begin(), end}, testing::Message("member of ")
                                                 << end - packed.begin());
    }
    packed[packed.size() - 5] ^= 1;
    expectRefused(packed, testing::Message("wrong checksum"));
    for (const Patch& patch : patches) {
        Bytes patched = content;
        std::ranges::copy(FromHex(patch.Hex), patched.begin() + patch.Offset);
        expectRefused(Pack(patched), testing::Message(patch.What));
    }
}

} // namespace Wallkeep::MapBytes
