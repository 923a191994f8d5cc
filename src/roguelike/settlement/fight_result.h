/*
 * Wraps each mode's plain report and answer data in types with a common base, so that shared code
 * can hold them through a `shared_ptr` without knowing the mode.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "models/fight/fight_results.h"

namespace Wallkeep::DuruderuzOdov {

/// What a run of any mode reports to the server.
class IFightResultReport {
public:
    virtual ~IFightResultReport() = default;

    virtual std::int64_t GetGameDurationMs() const = 0;
};

/// What the server answers.
class IFightResult {
public:
    virtual ~IFightResult() = default;
};

template <class TData>
class FightResultReport final : public IFightResultReport {
public:
    TData Data;

    // `TData` must have a `GameDurationMs` member. This is how a goal can read the run's length
    // without knowing the mode.
    std::int64_t GetGameDurationMs() const override { return Data.GameDurationMs; }
};

template <class TData>
class FightResult final : public IFightResult {
public:
    TData Data;

    // Taken by value and then moved, so the data of the event is copied once and the result
    // outlives it.
    explicit FightResult(TData data) : Data(std::move(data)) {}
};

using ZiRidFightResultReport = FightResultReport<Models::ZiRidFightResultReportData>;
using DeadmanFightResultReport = FightResultReport<Models::DeadmanFightResultReportData>;
using AbyssChallengeFightResultReport =
    FightResultReport<Models::AbyssChallengeFightResultReportData>;

using ZiRidFightResult = FightResult<Models::ZiRidFightResultData>;
using DeadmanFightResult = FightResult<Models::DeadmanFightResultData>;
using AbysmChallengeFightResult = FightResult<Models::AbyssChallengeFightResultData>;

} // namespace Wallkeep::DuruderuzOdov
