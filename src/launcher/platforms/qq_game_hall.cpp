#include "launcher/platforms/qq_game_hall.h"

#include "base/text.h"
#include "launcher/app/cmd_line_args_parser.h"

namespace Wallkeep::GameMain {

void QQGameHallOpenParams::Init() {
    const std::string option = CmdLineArgsParser::GetOptionValue("-QQGameHall");
    for (const std::string_view part : Split(option, ',')) {
        const std::vector<std::string_view> pieces = Split(part, '=');
        if (pieces.size() != 2) {
            continue;
        }
        const std::string_view name = pieces[0];
        if (name == "ID") {
            Id = pieces[1];
        } else if (name == "Key") {
            Key = pieces[1];
        } else if (name == "PfKey") {
            PfKey = pieces[1];
        } else if (name == "PROCPARA") {
            ProcPara = pieces[1];
        }
    }
}

} // namespace Wallkeep::GameMain
