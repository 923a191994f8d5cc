#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/subscription.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// Notes the skill cards of one run for its report, by their names. It forgets nothing.
class SkillCardInfoCollector {
public:
    /// `GetSkillCardsLevel` may have changed.
    Event<> OnLevelNoted;

    void Init(ISinglePlayerGameLogic& logic) { _gameLogic = &logic; }
    /// Needs the logic's player.
    void Run();
    void UnInit() { _subscriptions.clear(); }

    const std::set<std::string>& GetChosenSkillCards() const { return _chosenSkillCards; }
    /// The highest level that each has reached.
    const std::map<std::string, int>& GetSkillCardsLevel() const { return _skillCardsLevel; }

private:
    void Watch(PetHero& hero);
    void NoteLevel(const SkillCardItem& item);

    ISinglePlayerGameLogic* _gameLogic = nullptr;
    std::set<std::string> _chosenSkillCards;
    std::map<std::string, int> _skillCardsLevel;
    std::vector<Subscription> _subscriptions;
};

} // namespace Wallkeep::DuruderuzOdov
