/*
 * Numbers the currencies and converts between the five paper currencies and an index from 0 to 4.
 * The conversions are plain arithmetic on the enum values, so `Paper0` to `Paper4` must stay
 * consecutive and in this order.
 */
#pragma once

#include "base/enums.h"

namespace Wallkeep::Models {

enum class CurrencyType {
    Undefined = 0,
    Coin = 1,
    Diamond = 2,
    PassCoin = 3,
    Money = 4,
    Free = 5,
    RoguelikeStar = 6,
    Power = 7,
    IronKey = 8,
    SilverKey = 9,
    GoldKey = 10,
    Paper0 = 11,
    Paper1 = 12,
    Paper2 = 13,
    Paper3 = 14,
    Paper4 = 15,
    CurioTicket = 16,
    SkillTicket = 17,
    DeadmanTicket = 18,
    FireSkill = 19,
    IceSkill = 20,
    ElectricSkill = 21,
    StoneExp = 22,
    EsotericTicket = 23,
    EsotericScore = 24,
    EsotericBall = 25,
    Hook = 26,
    StoneKey = 27,
};
WALLKEEP_ENUM(CurrencyType, Undefined, Coin, Diamond, PassCoin, Money, Free, RoguelikeStar, Power,
              IronKey, SilverKey, GoldKey, Paper0, Paper1, Paper2, Paper3, Paper4, CurioTicket,
              SkillTicket, DeadmanTicket, FireSkill, IceSkill, ElectricSkill, StoneExp,
              EsotericTicket, EsotericScore, EsotericBall, Hook, StoneKey);

namespace CurrencyTypeHelper {

/// 0 to 4 for the papers, -1 for every other currency.
constexpr int GetPaperIndex(CurrencyType type) {
    // A range test suffices because no other currency has a number between 11 and 15. `Paper2`
    // gives 13 - 11 = 2.
    const bool isPaper = type >= CurrencyType::Paper0 && type <= CurrencyType::Paper4;
    return isPaper ? ToUnderlying(type) - ToUnderlying(CurrencyType::Paper0) : -1;
}

/// `Undefined` for an index that no paper has.
constexpr CurrencyType GetPaperByIndex(int index) {
    // The upper bound comes from `Paper4` and is 4. The -1 that `GetPaperIndex` returns for other
    // currencies also ends here, as `Undefined`.
    if (index < 0 || index > GetPaperIndex(CurrencyType::Paper4)) {
        return CurrencyType::Undefined;
    }
    // Index 3 gives 11 + 3 = 14, which is `Paper3`.
    return static_cast<CurrencyType>(ToUnderlying(CurrencyType::Paper0) + index);
}

} // namespace CurrencyTypeHelper

} // namespace Wallkeep::Models
