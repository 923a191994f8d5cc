#pragma once

#include <memory>

#include "fight_core/ai/ai.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// A brain on the player's side. It tries its skills on every think, and each one again as soon as
/// it has cooled down; a skill refuses by itself when it is not ready.
class AllyAI : public AppCore::AI {
public:
    void DoInit(const AppCore::AIDefine& define, Transform* parent, Actor& actor) override;

protected:
    void DoDestroy() override;

    static void FireSpecialSkills(const Actor& actor);

private:
    void SkillLeaveCd(Actor& actor, Skill& skill);
    void Refire(Skill& skill);

    /// Set while a posted cast is being fired.
    const Skill* _refiring = nullptr;
};

/// Rolls towards the origin if it can move at all, and keeps the wall's attack force up to date.
class CityWallAI final : public AllyAI {
public:
    void SetCityWall(std::weak_ptr<CityWall> cityWall) { _cityWall = std::move(cityWall); }

protected:
    void DoThink() override;
    void DoDestroy() override;

private:
    std::weak_ptr<CityWall> _cityWall;
};

/// Stays where it is and casts.
class HeroAI final : public AllyAI {
protected:
    void DoThink() override;
};

} // namespace Wallkeep::DuruderuzOdov
