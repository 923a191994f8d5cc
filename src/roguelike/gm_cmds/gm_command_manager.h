#pragma once

#include <memory>
#include <vector>

namespace Wallkeep::DuruderuzOdov {

/// Ties a handler to one of the application's debug commands.
class IGMCmd {
public:
    virtual ~IGMCmd() = default;

    virtual void Remove() = 0;
};

/// Holds the debug commands that the application has bound for a run.
class GMCommandManager {
public:
    void Add(std::unique_ptr<IGMCmd> cmd);
    /// Removes every command, the oldest first.
    void UnInit();

private:
    std::vector<std::unique_ptr<IGMCmd>> _cmds;
};

} // namespace Wallkeep::DuruderuzOdov
