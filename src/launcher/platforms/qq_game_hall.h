#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "launcher/common/lazy_singleton.h"

namespace Wallkeep::GameMain {

/// The connection to the game hall, which this build does not have.
namespace QQGameHall {

inline void Init(std::string_view /*procPara*/) {}
inline void Uninit() {}

} // namespace QQGameHall

/// What the hall passes to the game that it starts: -QQGameHall ID=…,Key=…,PfKey=…,PROCPARA=….
struct QQGameHallOpenParams : LazySingleton<QQGameHallOpenParams> {
    /// Reads the command line. A value that is missing or holds another "=" stays as it was.
    void Init();

    std::optional<std::string> Id;
    std::optional<std::string> Key;
    std::optional<std::string> PfKey;
    std::optional<std::string> ProcPara;
};

} // namespace Wallkeep::GameMain
