/*
 * Owns the list of frames and the handlers that fill it, and ties both to one run through `Init`
 * and `UnInit`.
 */
#include "roguelike/frame_data/frame_data_manager.h"

#include "fight_core/controllers/fight_controller.h"
#include "roguelike/frame_data/frame_data_handlers.h"
#include "roguelike/game_logic/single_player_game_logic.h"

namespace Wallkeep::DuruderuzOdov {

FrameDataManager::FrameDataManager()
    : _data{.FightFrames = std::make_shared<std::vector<Models::FightFrameData>>()} {}

FrameDataManager::~FrameDataManager() = default;

void FrameDataManager::Init(ISinglePlayerGameLogic& gameLogic) {
    _data.SeedId = gameLogic.GetFightController().GetSeedId();
    _handlers = CreateFrameDataHandlers();
    for (const auto& handler : _handlers) {
        handler->Init(gameLogic, *_data.FightFrames);
    }
}

void FrameDataManager::UnInit() {
    // The vector is emptied, not replaced: the handlers write to this very object, and copies of
    // the record see it empty too.
    _data.FightFrames->clear();
    _handlers.clear();
}

} // namespace Wallkeep::DuruderuzOdov
