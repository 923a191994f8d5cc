#pragma once

#include <memory>
#include <string>

#include "base/json.h"
#include "models/chapters/level_config.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/monster_spawners/spawner_timeline_data.h"
#include "tests/support/fight/fight_test.h"

namespace Wallkeep::DuruderuzOdov {

/// A battle, and spawner lines that belong to no run. An imp covers one unit, a giant two and a
/// half.
class SpawnerLineTest : public FightTest {
protected:
    SpawnerLineTest() {
        AddActors(R"({"Imp": {"Radius": 0.5, "Score": 10, "BaseCharacters": {"Blood": 100}},
                      "Giant": {"Radius": 1.25, "Score": 70}})");
        SetConfigFile("Pair.json", R"({"BackEmptyRowCount": 2, "Cells": [
            {"ActorName": "Imp", "Pos": {"X": 0, "Y": 0}},
            {"ActorName": "Imp", "Pos": {"X": 2, "Y": 1}}]})");
    }

    /// `fields` are the members of a JSON object.
    static AppCore::MonsterSpawner Line(const std::string& fields) {
        return FromJson<AppCore::MonsterSpawner>("{" + fields + "}");
    }

    std::shared_ptr<const SpawnerTimelineData> Data(const std::string& fields) const {
        return std::make_shared<SpawnerTimelineData>(Level, Line(fields), Properties);
    }

    Models::ILevelMonsterExtraConfig Level;
    GameConfigPropertyManager Properties;
};

} // namespace Wallkeep::DuruderuzOdov
