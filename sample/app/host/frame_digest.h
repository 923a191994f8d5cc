#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>

#include "base/format.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"

namespace Wallkeep::Sample {

/// A fingerprint of a battle, for comparing two runs bit for bit: the 64-bit FNV-1a hash of each
/// frame's actors, with their ids, positions and blood.
///
/// It has no source file, so that only its users need to link the fight core.
class FrameDigest {
public:
    /// Call it after each logic frame.
    void AddFrame(const AppCore::ISingleFightController& fight) {
        Add(static_cast<std::uint32_t>(fight.GetActors().GetCount()));
        for (const auto& [id, actor] : fight.GetActors()) {
            const Vector3 position = actor->GetNode().GetPosition();
            const float blood = actor->GetCharacters().GetCurrentBlood();
            Add(static_cast<std::uint64_t>(id));
            for (const float value : {position.X, position.Y, position.Z, blood}) {
                Add(std::bit_cast<std::uint32_t>(value));
            }
        }
    }

    /// For whatever else tells two runs apart, such as the fight record.
    void AddBytes(std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t byte : bytes) {
            Add(byte);
        }
    }

    std::uint64_t GetValue() const { return _hash; }
    /// Sixteen hexadecimal digits.
    std::string ToString() const { return Format("{0:x16}", _hash); }

private:
    static constexpr std::uint64_t OffsetBasis = 0xCBF29CE484222325;
    static constexpr std::uint64_t Prime = 0x100000001B3;

    /// The lowest byte first, on any machine.
    template <class Bits>
    void Add(Bits bits) {
        for (std::size_t i = 0; i < sizeof(Bits); ++i) {
            _hash = (_hash ^ ((bits >> (8 * i)) & 0xFF)) * Prime;
        }
    }

    std::uint64_t _hash = OffsetBasis;
};

} // namespace Wallkeep::Sample
