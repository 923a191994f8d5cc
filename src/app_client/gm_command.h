#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enums.h"

namespace Wallkeep {
template <class T>
class FieldTable;
}

namespace Wallkeep::AppClient {

enum class GMCommandType { Client = 0, Server = 1 };
WALLKEEP_ENUM(GMCommandType, Client, Server);

/// A debug command.
struct GMCommand {
    static void DescribeFields(FieldTable<GMCommand>& fields);

    std::string Name;
    std::string Description;
    GMCommandType Type = GMCommandType::Client;
    std::string Script;
    /// Not serialised: whoever can run the command on the client sets it.
    std::function<void(const std::vector<std::string>& arguments)> ClientExecutor;
};

/// The application's table of debug commands.
class IGMCommandExecutor {
public:
    virtual ~IGMCommandExecutor() = default;

    /// Null for an unknown name.
    virtual GMCommand* GetCommand(std::string_view name) = 0;
};

} // namespace Wallkeep::AppClient
