#pragma once

#include <string>
#include <vector>

namespace Wallkeep {

/// Another program, whose standard output the test reads. It is killed when this object goes.
class ChildProcess {
public:
    /// The first argument names the program. No shell is involved. Throws when it cannot start.
    explicit ChildProcess(std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Both throw `TimeoutException` when the program stays silent for too long.
    /// Without its line break. Empty at the end of the output.
    std::string ReadLine();
    std::string ReadToEnd();

private:
    bool ReadMore();

    int _id = 0;
    int _output = -1;
    std::string _unread;
};

} // namespace Wallkeep
