/*
 * Starts a program with its standard output tied to a pipe and hands that output out by line or as
 * a whole. Both readers draw on one buffer, which `ReadMore` fills.
 */
#include "tests/support/base/child_process.h"

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/exception.h"

namespace Wallkeep {

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        // Points into the strings themselves, so `arguments` must stay unchanged until the program
        // is started.
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw IOException("No pipe could be made.");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // An inherited socket would stay open after the test has closed it.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawnp(&_id, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the writing end is open, reading would never meet the end of the output.
    close(ends[1]);
    _output = ends[0];
    if (error != 0) {
        // The destructor does not run when the constructor throws.
        close(_output);
        throw IOException("Cannot run " + arguments[0] + "; see scripts/packages.txt.");
    }
}

ChildProcess::~ChildProcess() {
    kill(_id, SIGKILL);
    // Collects the killed program, which would otherwise stay as a zombie.
    waitpid(_id, nullptr, 0);
    close(_output);
}

std::string ChildProcess::ReadLine() {
    while (_unread.find('\n') == std::string::npos && ReadMore()) {
    }
    // With "ab\ncd" this returns "ab" and leaves "cd". A last line without a break is returned
    // whole, and `erase` stops at the end.
    std::string line = _unread.substr(0, _unread.find('\n'));
    _unread.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::ReadToEnd() {
    while (ReadMore()) {
    }
    return std::exchange(_unread, {});
}

bool ChildProcess::ReadMore() {
    constexpr int PatienceInMilliseconds = 30'000;
    pollfd awaited{.fd = _output, .events = POLLIN};
    // The limit is for each wait, not for the whole output. A closed pipe counts as ready, and
    // `read` then returns 0.
    if (poll(&awaited, 1, PatienceInMilliseconds) <= 0) {
        throw TimeoutException("The other program wrote nothing.");
    }
    char chunk[4096];
    const ssize_t count = read(_output, chunk, sizeof(chunk));
    if (count > 0) {
        _unread.append(chunk, static_cast<std::size_t>(count));
    }
    return count > 0;
}

} // namespace Wallkeep
