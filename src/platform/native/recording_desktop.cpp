/*
 * Stands in for the user and the display: both file dialogs end in Show, which notes the request
 * and answers from ChosenPath without waiting. Screen metrics come from the engine's screen and
 * display modes from a list.
 */
#include "platform/native/recording_desktop.h"

#include <cstring>

#include "platform/engine/screen.h"

namespace Wallkeep::Native {

namespace {

std::string ReadText(const char* text) {
    return text ? text : "";
}

std::vector<std::string> ReadTextList(const char* list) {
    std::vector<std::string> texts;
    // Each step passes a text and its NUL, and an empty text ends the list: "Images\0*.png\0\0"
    // gives two texts. A null list gives none.
    for (; list && *list != '\0'; list += texts.back().size() + 1) {
        texts.emplace_back(list);
    }
    return texts;
}

} // namespace

RecordingDesktop& RecordingDesktop::Install() {
    const auto desktop = std::make_shared<RecordingDesktop>();
    InstallDesktop(desktop);
    return *desktop;
}

int RecordingDesktop::GetScreenMetric(int index) {
    const Engine::Screen& screen = Engine::Screen::Instance();
    switch (index) {
        case 0:
            return screen.GetWidth();
        case 1:
            return screen.GetHeight();
        default:
            return 0;
    }
}

bool RecordingDesktop::ReadDisplayMode(int index, DEVMODE& mode) {
    if (mode.dmSize != sizeof(DEVMODE) || index < 0 || index >= std::ssize(DisplayModes)) {
        return false;
    }
    mode = DisplayModes[static_cast<std::size_t>(index)];
    return true;
}

bool RecordingDesktop::Show(OpenFileName& dialog, bool isSave) {
    if (dialog.structSize != sizeof(OpenFileName)) {
        return false;
    }
    _dialogs.push_back({isSave, ReadTextList(dialog.filter), ReadText(dialog.initialDir),
                        ReadText(dialog.title), ReadText(dialog.defExt), dialog.flags});
    // The dialog is already recorded here, so a cancelled one shows up too. The NUL needs room: a
    // path of 4 characters takes a maxFile of at least 5.
    if (!ChosenPath || std::ssize(*ChosenPath) >= dialog.maxFile) {
        return false;
    }
    std::memcpy(dialog.file, ChosenPath->c_str(), ChosenPath->size() + 1);
    return true;
}

} // namespace Wallkeep::Native
