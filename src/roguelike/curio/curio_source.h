#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// The curios that a player brings to a run. A record whose curio or level content lacks is logged
/// and left out.
class ICurioSource {
public:
    virtual ~ICurioSource() = default;

    /// Names of curio level defines, in the order of the player's records.
    virtual std::span<const std::string> GetNames() const = 0;
};

/// All that the player owns: for the standard run and the challenge run.
class ZiRidCurioSource final : public ICurioSource {
public:
    explicit ZiRidCurioSource(const IPlayer& player);

    std::span<const std::string> GetNames() const override { return _names; }

private:
    std::vector<std::string> _names;
};

/// What the player owns, less the items of a drop scheme.
class DeadmanCurioSource final : public ICurioSource {
public:
    /// An empty `excludeCurioLottery` leaves nothing out.
    DeadmanCurioSource(const IPlayer& player, std::string_view excludeCurioLottery);

    std::span<const std::string> GetNames() const override { return _names; }

private:
    std::vector<std::string> _names;
};

} // namespace Wallkeep::DuruderuzOdov
