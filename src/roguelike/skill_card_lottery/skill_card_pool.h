#pragma once

#include <memory>
#include <string>

#include "common/random/probability_selector.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/skill_card_lottery/card_pool_sources.h"

namespace Wallkeep::DuruderuzOdov {

class SkillCardBase;

/// Skill cards to draw from by weight. Between two `Prepare`s no card is drawn twice.
class SkillCardPool {
public:
    explicit SkillCardPool(std::string name);

    CardPoolSources<SkillCardBase>& GetCardPoolSources() { return _cardPoolSources; }
    const CardPoolSources<SkillCardBase>& GetCardPoolSources() const { return _cardPoolSources; }
    /// Whether no prepared card is left.
    bool IsEmpty() const { return _cardsProbabilitySelector.GetCount() == 0; }

    void Prepare(ISinglePlayerGameLogic& gameLogic, const QualityWeights& skillCardQualityWeights,
                 const CardFilterList& filters);
    /// Takes one random number, even when it gives null. The card keeps its copies.
    std::shared_ptr<SkillCardBase> Draw();
    void Clean();

private:
    CardPoolSources<SkillCardBase> _cardPoolSources;
    ProbabilitySelector<std::weak_ptr<SkillCardBase>> _cardsProbabilitySelector;
};

} // namespace Wallkeep::DuruderuzOdov
