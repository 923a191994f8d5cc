#include "launcher/app/cmd_line_args_parser.h"

#include "platform/engine/application.h"

namespace Wallkeep::GameMain {

std::string CmdLineArgsParser::GetOptionValue(std::string_view name) {
    const auto& args = Engine::Application::Instance().CommandLine;
    for (std::size_t i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == name) {
            return args[i + 1];
        }
    }
    return {};
}

std::string CmdLineArgsParser::GetOptionValueByPrefix(std::string_view prefix) {
    const auto& args = Engine::Application::Instance().CommandLine;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i].starts_with(prefix)) {
            return args[i].substr(prefix.size());
        }
    }
    return {};
}

} // namespace Wallkeep::GameMain
