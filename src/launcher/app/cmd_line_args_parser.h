#pragma once

#include <string>
#include <string_view>

/// Options of the engine's command line. The program's own name is never one, and an option that is
/// not there gives the empty text.
namespace Wallkeep::GameMain::CmdLineArgsParser {

/// The argument after the first one that equals `name`.
std::string GetOptionValue(std::string_view name);

/// The rest of the first argument that begins with `prefix`.
std::string GetOptionValueByPrefix(std::string_view prefix);

} // namespace Wallkeep::GameMain::CmdLineArgsParser
