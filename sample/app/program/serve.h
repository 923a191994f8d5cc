#pragma once

#include <string>

#include <sys/types.h>

namespace Wallkeep::Sample {

/// Runs the version, content, report and game servers until SIGINT or SIGTERM. It prints a line
/// with the name and address of each, the version server first. Port 0 takes a free one for that.
/// Each server holds a bounded number of connections, and the process's limit of descriptors is
/// raised, where it can be, to what they hold together.
void Serve(const std::string& contentRoot, int versionPort);

/// What each server holds at most, for `serve --help`.
std::string DescribeServerLimits();

/// `wallkeep serve` in a process of its own, so that the client shares no state with its servers.
/// It ends with this object, or with this process.
class ServerProcess {
public:
    /// Returns once the servers listen. Throws `IOException` when they do not start.
    ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { Stop(); }

    /// The version server's.
    const std::string& GetUrl() const { return _url; }

private:
    void Stop() const;

    pid_t _process = -1;
    std::string _url;
};

} // namespace Wallkeep::Sample
