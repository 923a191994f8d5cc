#pragma once

#include <memory>
#include <string>

#include "common/defines/entity.h"
#include "common/pools/handle.h"
#include "models/defines/skill_card_define.h"
#include "roguelike/skill_card_lottery/card.h"

namespace Wallkeep::DuruderuzOdov {

/// What skill cards and event cards have in common. A card may outlive its run in a prize: it can
/// then still be read, but not applied.
class CardBase : public Entity<CardBase, SkillCardDefine>, public ICard {
public:
    std::int64_t GetId() const final { return Entity::GetId(); }
    std::string GetIntroduction() const override;
    bool GetAutoAddBaseSkillCard() const override { return false; }
    const SkillCardLevelDefine& GetCardLevelDefine() const final { return *_levelDefine; }
    const SkillCardDefine& GetSkillCardDefine() const final { return GetDefine(); }
    PetHero* GetApplyTargetPetHero() const override { return nullptr; }

protected:
    /// Takes over a card that has just been rented; its last owner destroys it. Null for null.
    template <class TCard>
    static std::shared_ptr<TCard> Share(TCard* card) {
        if (!card) {
            return nullptr;
        }
        return {card, [life = Handle<CardBase>(card)](TCard*) {
                    if (life) {
                        life->Destroy();
                    }
                }};
    }

    /// Takes the fight's next id. `run` expires with the lottery, and so with the game logic.
    void InitCard(const SkillCardDefine& define, const SkillCardLevelDefine& levelDefine,
                  ISinglePlayerGameLogic& gameLogic, std::weak_ptr<const void> run);

    // Once the run has been deleted, the first throws `NullReferenceException`.
    ISinglePlayerGameLogic& GetGameLogic() const;
    ISinglePlayerGameLogic* TryGetGameLogic() const;

    // The level's float parameter of that name, or 0. The second rounds half to even, and a value
    // past the 32-bit range takes the end it passed: these are levels, counts and weights.
    float GetFloat(std::string_view name) const;
    int GetRounded(std::string_view name) const;

    /// Moves the run's level at once; the draws that it earns may hold events.
    void FastUpgrade(int levels) const;
    /// Grants the parameter "Levels" if that is above 0.
    void GrantBonusLevels() const;

private:
    std::shared_ptr<const SkillCardLevelDefine> _levelDefine;
    ISinglePlayerGameLogic* _gameLogic = nullptr;
    std::weak_ptr<const void> _run;
};

} // namespace Wallkeep::DuruderuzOdov
