/*
 * Packs a content folder into an output folder, and turns a thrown failure into a message on
 * stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "easy_asset/content_packer.h"

int main(int argc, char** argv) {
    // The program's own name counts as the first argument.
    if (argc != 3) {
        std::fputs("Usage: wallkeep_pack CONTENT_FOLDER OUTPUT_FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        Wallkeep::EasyAsset::PackContent(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "wallkeep_pack: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
