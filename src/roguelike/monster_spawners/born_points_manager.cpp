/*
 * Takes monsters from a queue and puts them on a grid of rows and columns that moves on with each
 * `Update`, or straight into the fight area. `PlaceActors` looks at the head of the queue: single
 * monsters go to random free columns, while a formation is placed whole, on the grid or in the
 * field according to the sign of its vertical offset. Handlers may clear the grid while actors are
 * created, so the placing code keeps asking whether it is empty. `Init` must have set up the areas
 * before monsters can appear.
 */
#include "roguelike/monster_spawners/born_points_manager.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "base/format.h"
#include "base/numerics.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "common/defines/define.h"
#include "common/defines/define_manager.h"
#include "common/random/logic_random.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/actor_define.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// The file that the defines of this class are read from.
template <class TDefine>
std::string_view GetDefineFileName() {
    // A class that is not registered, or has no file attribute, falls back to a general phrase, so
    // that the report still has a subject.
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(TDefine));
    const DefineAttribute* file = type ? type->FindAttribute<DefineAttribute>() : nullptr;
    return file ? std::string_view(file->FileName) : std::string_view("The actor defines");
}

} // namespace

void BornPointsManager::Init(Rect spawnArea, Rect fightRect, int maxColCount,
                             std::string areaName) {
    _fightRect = fightRect;
    _areaName = std::move(areaName);
    // The names already reported belong to the former area, so a new one may report them again.
    _unplaceable.clear();
    // The negated comparison also turns away an area whose bounds are not numbers. The former grid
    // is then replaced by a default one, so nothing lands in the old area.
    if (maxColCount <= 0 || !(spawnArea.GetXMax() > spawnArea.GetXMin())) {
        SayContentErrorOnce("{0}: the spawn area has no width or no columns.", _areaName);
        _conveyorManager = {};
        return;
    }
    _conveyorManager =
        ConveyorManager(spawnArea.GetXMax(), spawnArea.GetXMin(), spawnArea.GetYMin(), maxColCount);
}

void BornPointsManager::Update(BuffNames buffNames, MonstersQueue& queue,
                               ISingleFightController& fightController) {
    // The grid moves first, because `PlaceActors` asks for the first empty row as of the last
    // update.
    _conveyorManager.Update();
    PlaceActors({buffNames, queue, fightController});
}

// Returns null if the helper makes no actor, and callers check for that. The actor is not born
// yet: callers finish its position or way first. A define's score of 10 with a `ScoreFactor` of
// 1.5 gives 15.
Actor* BornPointsManager::CreateActor(ISingleFightController& fightController,
                                      const SpawnerTimelineData& data, std::string_view defineName,
                                      Vector3 position, BuffNames buffNames) {
    Actor* actor = MonsterSpawnerHelper::CreateActor(fightController, defineName, position,
                                                     buffNames, data.Effects);
    if (actor) {
        actor->SetScore(actor->GetDefine().Score * data.Config.ScoreFactor);
        actor->AddBuffs(data.Config.Buffs);
    }
    return actor;
}

void BornPointsManager::PlaceActors(const Placement& placement) {
    MonstersQueue& queue = placement.Queue;
    int row = _conveyorManager.GetMinEmptyRowIndexAfterLastUpdate();
    // Placing waits until the first empty row is 0 or 1, so monsters enter at the near edge of the
    // grid and not far behind it.
    if (queue.IsEmpty() || _conveyorManager.IsEmpty() || row > 1) {
        return;
    }
    // A placeholder stands for the empty rows behind a formation placed earlier. Alone, it stays
    // until something follows it; then it is removed and its rows are added: row 1 with a
    // `BackEmptyRowCount` of 3 gives row 4. A negative sum becomes row 0.
    if (queue.Peek().IsPlaceholder) {
        if (queue.GetCount() == 1) {
            return;
        }
        const auto formation = queue.Pop().Data->MonsterFormation;
        row = std::max(0, SaturatingAdd(row, formation ? formation->BackEmptyRowCount : 0));
    }

    if (!queue.Peek().Data->MonsterFormation) {
        PlaceSingles(placement, row);
        return;
    }
    const auto data = queue.Pop().Data;
    if (data->Config.FormationOffsetY < 0) {
        PlaceFormationOnGrid(placement, *data, row);
        // The same data goes back as a placeholder, from which a later call reads the rows to
        // leave free. Formations in the field occupy no rows and leave none.
        queue.Enqueue(data, true);
    } else {
        PlaceFormationInField(placement, *data);
    }
}

// Fills the grid from `row` on, changing sides after each monster. Every turn returns, moves to
// the next row or removes an entry from the queue, so the loop comes to an end.
void BornPointsManager::PlaceSingles(const Placement& placement, int row) {
    bool isLeft = LogicRandom::Instance().Next(0, 100) < 50;
    int lastRow = row;
    while (row <= lastRow && !placement.Queue.IsEmpty() && !_conveyorManager.IsEmpty()) {
        const std::optional<int> col = DrawEmptyColumn(row, isLeft);
        if (!col) {
            ++row;
            continue;
        }
        const auto data = placement.Queue.Peek().Data;
        // Stays in the queue for a later `PlaceActors`. A placeholder carries its formation's data
        // and therefore stops the loop too.
        if (data->MonsterFormation) {
            return;
        }
        if (!data->ActorDefine) {
            placement.Queue.Pop();
            continue;
        }
        const int footprint = _conveyorManager.GetFootprint(2.0f * data->ActorDefine->Radius);
        if (!Fits(footprint, row, *col)) {
            // A monster that would fit an emptier grid stays at the head and waits, which keeps
            // the queue's order. One that can never fit is dropped, or it would block everything
            // behind it.
            if (CanEverFit(footprint)) {
                return;
            }
            ReportUnplaceable(*data->ActorDefine, footprint);
            placement.Queue.Pop();
            continue;
        }
        placement.Queue.Pop();
        PlaceOnGrid(placement, *data, data->ActorDefine->Name, row, *col);
        isLeft = !isLeft;
        // A large monster opens further rows to its neighbours: in row 0 with a footprint of 2, it
        // raises `lastRow` to 1. A footprint of 1 leaves `lastRow` as it is.
        lastRow = std::max(lastRow, row - 1 + footprint);
    }
}

std::optional<int> BornPointsManager::DrawEmptyColumn(int row, bool isLeft) {
    constexpr int TryCount = 10;
    const int colCount = _conveyorManager.GetMaxColCount();
    // With 7 columns, the left side is 0 to 2 and the right side 3 to 6.
    const int from = isLeft ? 0 : colCount / 2;
    const int to = isLeft ? colCount / 2 : colCount;
    for (int attempt = 0; attempt < TryCount; ++attempt) {
        const int col = LogicRandom::Instance().Next(from, to);
        if (_conveyorManager.IsEmptyConveyor(row, col)) {
            return col;
        }
    }
    // Ten misses do not prove that the side is full: with one free column in four, even draws miss
    // it about 6% of the time. The caller then simply tries the next row.
    return std::nullopt;
}

// Measures against an empty grid, whereas `Fits` looks at a given place.
bool BornPointsManager::CanEverFit(int footprint) const {
    return footprint >= 0 && footprint <= _conveyorManager.GetMaxColCount() &&
           footprint <= ConveyorManager::MAX_ROW_COUNT;
}

void BornPointsManager::ReportUnplaceable(const AppCore::ActorDefine& define, int footprint) {
    // The list holds actor names here and cell descriptions in `ReportCellBeyondTheGrid`; either
    // is reported once for each `Init`.
    if (std::ranges::find(_unplaceable, define.Name) != _unplaceable.end()) {
        return;
    }
    _unplaceable.push_back(define.Name);
    SayContentErrorOnce(
        "{0}: {1}: Radius {2} covers {3} cells of {4} each way, more than the {5} columns or {6} "
        "rows of the spawn grid of {7}, so it is never placed.",
        GetDefineFileName<AppCore::ActorDefine>(), ShownName{define.Name}, define.Radius, footprint,
        _conveyorManager.GetConveyorLength(), _conveyorManager.GetMaxColCount(),
        ConveyorManager::MAX_ROW_COUNT, _areaName);
}

void BornPointsManager::ReportCellBeyondTheGrid(const std::string& cell, std::string_view actorName,
                                                std::string_view described) {
    if (std::ranges::find(_unplaceable, cell) != _unplaceable.end()) {
        return;
    }
    _unplaceable.push_back(cell);
    SayContentErrorOnce("{0} Its {1} is never placed on the spawn grid of {2}.", described,
                        ShownName{actorName}, _areaName);
}

bool BornPointsManager::Fits(int footprint, int row, int col) {
    // Subtracting from the limits avoids an overflow that adding a huge footprint could cause. In
    // column 8 of 10, a footprint of 3 exceeds the 2 columns left.
    if (footprint < 0 || footprint > _conveyorManager.GetMaxColCount() - col ||
        footprint > ConveyorManager::MAX_ROW_COUNT - row) {
        return false;
    }
    // Starts at 1 because the caller has already found `col` itself empty.
    for (int i = 1; i < footprint; ++i) {
        if (!_conveyorManager.IsEmptyConveyor(row, col + i)) {
            return false;
        }
    }
    return true;
}

void BornPointsManager::PlaceFormationOnGrid(const Placement& placement,
                                             const SpawnerTimelineData& data, int row) {
    const std::vector<AppCore::Cell>& cells = data.MonsterFormation->Cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const AppCore::Cell& cell = cells[i];
        // An offset of 2 and a cell at 3 give column 5. Saturation keeps extreme content values
        // from wrapping round to a column that looks valid.
        const int col = SaturatingAdd(data.Config.FormationOffsetX, cell.Pos.X);
        const int cellRow = SaturatingAdd(row, cell.Pos.Y);
        const auto describeCell = [&] {
            return Format(
                "{0}.json: Cells[{1}]: Pos ({2}, {3}) with FormationOffsetX {4} falls in column "
                "{5} and row {6}, of {7} columns.",
                data.Config.Formation, i, cell.Pos.X, cell.Pos.Y, data.Config.FormationOffsetX, col,
                cellRow, _conveyorManager.GetMaxColCount());
        };
        if (_conveyorManager.IsEmpty()) {
            continue;
        }
        if (col >= _conveyorManager.GetMaxColCount()) {
            ReportCellBeyondTheGrid(Format("{0}.json: Cells[{1}]", data.Config.Formation, i),
                                    cell.ActorName, describeCell());
            continue;
        }
        const auto define =
            DefineManager::Instance().GetDefine<AppCore::ActorDefine>(cell.ActorName);
        // An unknown actor name gets a footprint of 0, which passes `CanEverFit`, so `*define` is
        // read only where there is a define.
        const int footprint = define ? _conveyorManager.GetFootprint(2.0f * define->Radius) : 0;
        if (!CanEverFit(footprint)) {
            ReportUnplaceable(*define, footprint);
            continue;
        }
        // What the grid's error about a cell outside it is to name.
        const std::string where = col < 0 || cellRow < 0 ? describeCell() : std::string();
        PlaceOnGrid(placement, data, cell.ActorName, cellRow, col, where);
    }
}

void BornPointsManager::PlaceFormationInField(const Placement& placement,
                                              const SpawnerTimelineData& data) {
    const AppCore::MonsterSpawner& line = data.Config;
    // Half a cell leads from the corner of the fight area to the centre of its first cell: a left
    // edge at -10 and cells of length 2 give -9, before the formation's offset is applied.
    const float halfCell = _conveyorManager.GetConveyorLength() * 0.5f;
    const Vector3 origin = _conveyorManager.GetPositionByOffset(
        {_fightRect.GetXMin() + halfCell, 0.0f, _fightRect.GetYMin() + halfCell},
        {line.FormationOffsetX, line.FormationOffsetY});

    for (const AppCore::Cell& cell : data.MonsterFormation->Cells) {
        if (_conveyorManager.IsEmpty()) {
            return;
        }
        const Vector3 position = _conveyorManager.GetPositionByOffset(origin, cell.Pos);
        if (Actor* actor = CreateActor(placement.FightController, data, cell.ActorName, position,
                                       placement.Buffs)) {
            // The way is set before the birth, so that it is in place when the actor starts.
            actor->SetWayId(line.EnableFallDownAnim ? MonsterSpawnerHelper::FallDownWayId : 0);
            actor->Born();
        }
    }
}

void BornPointsManager::PlaceOnGrid(const Placement& placement, const SpawnerTimelineData& data,
                                    std::string_view defineName, int row, int col,
                                    std::string_view where) {
    Actor* actor =
        CreateActor(placement.FightController, data, defineName, Vector3::Zero, placement.Buffs);
    // Marking a cell would bring back the rows of a grid that a handler has cleared.
    if (actor && !_conveyorManager.IsEmpty()) {
        const float diameter = 2.0f * actor->GetDefine().Radius;
        // `PutActor` marks the cells and returns the position, which replaces the zero vector used
        // at creation. Birth comes last, when the actor already stands in its place.
        actor->GetNode().SetPosition(_conveyorManager.PutActor(diameter, *actor, row, col, where));
        actor->Born();
    }
}

} // namespace Wallkeep::DuruderuzOdov
