/*
 * Makes signing key pairs and signs shared objects from the command line. Run picks the command by
 * its name and argument count, and main turns the outcome into an exit code: 0 for success, 1 for
 * a failure, 2 for wrong usage.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "base/files.h"
#include "platform/modules/module_signing.h"

namespace {

using namespace Wallkeep;

constexpr const char* Usage =
    "usage: wallkeep_sign keygen PRIVATE-KEY PUBLIC-KEY\n"
    "       wallkeep_sign sign PRIVATE-KEY SHARED-OBJECT OUTPUT\n";

/// False when the arguments name no command.
bool Run(const std::vector<std::string>& args) {
    // The program's own name counts as the first argument, so two paths make four.
    if (args.size() == 4 && args[1] == "keygen") {
        const Modules::KeyPair keys = Modules::GenerateKeyPair();
        WriteFileAtomically(args[2], AsBytes(keys.PrivateKey));
        WriteFileAtomically(args[3], AsBytes(keys.PublicKey));
        return true;
    }
    if (args.size() == 5 && args[1] == "sign") {
        // The key comes first on the command line but second in the call.
        WriteFileAtomically(args[4], Modules::Sign(ReadAllBytes(args[3]), ReadAllText(args[2])));
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (Run({argv, argv + argc})) {
            return 0;
        }
        std::fputs(Usage, stderr);
        return 2;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "wallkeep_sign: %s\n", failure.what());
        return 1;
    }
}
