#pragma once

#include <string>

#include "common/defines/define_manager.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"
#include "tests/support/run/run_test.h"

namespace Wallkeep::DuruderuzOdov {

/// A run whose heroes the test teaches itself.
class HeroesTest : public RunTest {
protected:
    /// A run in Ready with its player, whose heroes hold no card yet.
    void AddPlayer() {
        CreateRun();
        GetRun().AddPlayer();
    }

    PetHeroManager& GetHeroes() { return GetPlayer().GetPetHeroManager(); }
    PetHero& GetHero(int index) { return *GetHeroes().GetPetHeroes().at(index); }

    static const SkillCardLevelDefine& LevelOf(const std::string& card) {
        return Require(DefineManager::Instance().GetDefine<SkillCardLevelDefine>(card + "_0"),
                       card);
    }

    PetHero* Teach(const std::string& card) { return GetHeroes().UseSkillCard(LevelOf(card)); }
};

} // namespace Wallkeep::DuruderuzOdov
