/*
 * Writes the fight record as a flat list of frames, each stamped with the frame number, a type and
 * the player's id. `BaseHandler::Init` gives a handler the shared list and calls its `DoInit`,
 * which may record a starting state at once and returns the subscription that the base then holds.
 * From there an event runs the handler's lambda, which builds a payload, if the type has one, and
 * passes it to `AddFrame` to be serialized. The lambdas capture `this`, which works because the
 * subscription is a member of the same handler.
 */
#include "roguelike/frame_data/frame_data_handlers.h"

#include "common/core/logger.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "models/player/player.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "roguelike/skill_card_lottery/prize.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using Models::CharacterType;
using Models::FightFrameType;

const std::string& GetName(const ICard& card) {
    return card.GetCardLevelDefine().Name;
}

std::vector<std::string> GetNames(const PrizeList& prizes) {
    std::vector<std::string> names;
    for (const auto& prize : prizes) {
        names.push_back(GetName(*prize->card));
    }
    return names;
}

// Records the starting state once, inside `DoInit`. It has no event to follow, so it returns an
// empty subscription.
class InitFightHandler final : public BaseHandler {
public:
    InitFightHandler() : BaseHandler(FightFrameType::InitFight) {}

private:
    Subscription DoInit(ISinglePlayerGameLogic& gameLogic) override {
        const FightingPlayer& player = gameLogic.RequirePlayer();
        Models::InitFightFrameData data{
            .WinningStreak = player.WinningStreak,
            .LosingStreak = player.LosingStreak,
            .CurioDefines = player.CurioDefines,
            .TotalAttackForce = player.GetPetHeroManager().GetTotalAttackForce(),
        };
        for (const auto& [name, level] : player.SkillCardLevelDefines) {
            data.SkillCardLevelDefines.push_back({name, level});
        }
        for (const auto& slot : player.PlayerModel.GetPetSlots().GetValues()) {
            // The slot gives the level, and the pet gives the name and quality. A slot whose id
            // matches no pet is left out, so the list can be shorter than the slots.
            if (const Models::Pet* pet = player.PlayerModel.GetPets().TryGetValue(slot->GetId())) {
                data.FightingPets.push_back(
                    {pet->GetDefineName().value_or(""), pet->GetQualityLevel(), slot->GetLevel()});
            }
        }
        // A late start is only logged; the record is made all the same.
        if (const auto frameId = LogicFrameManager::Instance().GetFrameId(); frameId != 0) {
            Logger::Instance().LogError(
                "The fight record begins at frame {0}: the frame loop should not have run yet.",
                frameId);
        }
        AddFrame(player.UserId, data);
        return {};
    }
};

class DiscardSkillCardHandler final : public BaseHandler {
public:
    DiscardSkillCardHandler() : BaseHandler(FightFrameType::DiscardSkillCard) {}

private:
    Subscription DoInit(ISinglePlayerGameLogic& gameLogic) override {
        return gameLogic.GetCardLotteryMachine().OnDiscardSkillCard.Subscribe(
            [this](CardLotteryMachine&, const ICard& card, const FightingPlayer& player,
                   const PrizeList&) {
                AddFrame(player.UserId, Models::DiscardSkillCardFrameData{GetName(card)});
            });
    }
};

// Needs no payload: the record's type, frame and player already say that a refresh took place.
class RefreshDrawSkillCardHandler final : public BaseHandler {
public:
    RefreshDrawSkillCardHandler() : BaseHandler(FightFrameType::RefreshDrawSkillCard) {}

private:
    Subscription DoInit(ISinglePlayerGameLogic& gameLogic) override {
        return gameLogic.GetCardLotteryMachine().OnPlayerRefreshSkillCard.Subscribe(
            [this](CardLotteryMachine&, const FightingPlayer& player) { AddFrame(player.UserId); });
    }
};

class DrawSkillCardHandler final : public BaseHandler {
public:
    DrawSkillCardHandler() : BaseHandler(FightFrameType::DrawSkillCard) {}

private:
    Subscription DoInit(ISinglePlayerGameLogic& gameLogic) override {
        return gameLogic.GetCardLotteryMachine().OnAfterPlayerChooseCard.Subscribe(
            [this](CardLotteryMachine&, const ICard& chosen, const FightingPlayer& player,
                   const PrizeList& prizes) {
                // The whole offer goes in before the choice, so a reader of the record can see
                // what was passed over.
                AddFrame(player.UserId,
                         Models::DrawSkillCardFrameData{GetNames(prizes), GetName(chosen)});
            });
    }
};

class RebornHandler final : public BaseHandler {
public:
    RebornHandler() : BaseHandler(FightFrameType::Reborn) {}

private:
    Subscription DoInit(ISinglePlayerGameLogic& gameLogic) override {
        return gameLogic.RequirePlayer().OnPlayerReborn.Subscribe(
            [this](const FightingPlayer& player) { AddFrame(player.UserId); });
    }
};

// Records the wall's blood once at the start and then at each change of `Blood` or `CurrentBlood`.
// Without the first record, there would be nothing to show until the wall's first change.
class CityWallBloodHandler final : public BaseHandler {
public:
    CityWallBloodHandler() : BaseHandler(FightFrameType::CityWallBlood) {}

private:
    Subscription DoInit(ISinglePlayerGameLogic& gameLogic) override {
        const FightingPlayer& player = gameLogic.RequirePlayer();
        Characters& wall = player.GetActor().GetCharacters();
        AddBlood(player.UserId, wall);
        // The lambda holds `player` by reference, so the player must outlive this subscription.
        // The trailing `auto&&...` takes whatever else the event passes, which is not needed here.
        return wall.OnCharacterChanged.Subscribe(
            [this, &player](const Characters& changed, CharacterType type, auto&&...) {
                if (type == CharacterType::Blood || type == CharacterType::CurrentBlood) {
                    // Either change writes both values, so one record is enough to know the wall's
                    // state at that frame.
                    AddBlood(player.UserId, changed);
                }
            });
    }

    void AddBlood(int userId, const Characters& wall) {
        AddFrame(userId, Models::CityWallBloodFrameData{wall.GetCurrentBlood(), wall.GetBlood()});
    }
};

class DrawLotteryHandler final : public BaseHandler {
public:
    DrawLotteryHandler() : BaseHandler(FightFrameType::DrawLottery) {}

private:
    Subscription DoInit(ISinglePlayerGameLogic& gameLogic) override {
        // Unlike a plain draw, the choice here is a list: the offer goes in first, then the prizes
        // taken.
        return gameLogic.GetCardLotteryMachine().OnAfterPlayerTakeCardPrize.Subscribe(
            [this](CardLotteryMachine&, const PrizeList& taken, const FightingPlayer& player,
                   const PrizeList& prizes) {
                AddFrame(player.UserId,
                         Models::DrawSkillCardLotteryFrameData{GetNames(prizes), GetNames(taken)});
            });
    }
};

} // namespace

void BaseHandler::Init(ISinglePlayerGameLogic& gameLogic,
                       std::vector<Models::FightFrameData>& frames) {
    // The list must be set before `DoInit`, because `InitFightHandler` and `CityWallBloodHandler`
    // add frames from inside it.
    _frames = &frames;
    _source = DoInit(gameLogic);
}

// The reference points into the vector, so it holds only until the next frame is added. The
// template overload serializes first and then fills `FrameData` through it.
Models::FightFrameData& BaseHandler::AddFrame(int userId) {
    _frames->push_back({LogicFrameManager::Instance().GetFrameId(), _frameType, userId});
    return _frames->back();
}

// The handlers start in this order, and two of them record at once: the record of `InitFight`
// therefore comes before the first one of `CityWallBlood`.
std::vector<std::unique_ptr<BaseHandler>> CreateFrameDataHandlers() {
    std::vector<std::unique_ptr<BaseHandler>> handlers;
    handlers.push_back(std::make_unique<InitFightHandler>());
    handlers.push_back(std::make_unique<DiscardSkillCardHandler>());
    handlers.push_back(std::make_unique<RefreshDrawSkillCardHandler>());
    handlers.push_back(std::make_unique<DrawSkillCardHandler>());
    handlers.push_back(std::make_unique<RebornHandler>());
    handlers.push_back(std::make_unique<CityWallBloodHandler>());
    handlers.push_back(std::make_unique<DrawLotteryHandler>());
    return handlers;
}

} // namespace Wallkeep::DuruderuzOdov
