#include "launcher/platforms/file_dialogs.h"

#include "base/files.h"
#include "launcher/common/notify.h"
#include "platform/engine/folders.h"

namespace Wallkeep::GameMain {

namespace {

using namespace std::string_view_literals;
using Native::IDesktop;
using Native::OpenFileName;

constexpr std::string_view ImageFilter = "Image(*.png;*.jpg;*.gif)\0*.png;*.jpg;*.gif"sv;
constexpr int MaxFile = 256;
constexpr int MaxFileTitle = 64;
constexpr int OpenFlags = OpenFileName::ExplorerStyle | OpenFileName::PathMustExist |
                          OpenFileName::FileMustExist | OpenFileName::KeepCurrentDirectory;
constexpr int SaveFlags = OpenFlags | OpenFileName::AllowMultipleSelection;

std::optional<std::string> AskForFile(bool (IDesktop::*show)(OpenFileName&), int flags,
                                      std::string_view filter, const std::string& initialDir,
                                      const std::string& title, const std::string& defExt) {
    IDesktop* desktop = Native::FindDesktop();
    if (!desktop) {
        return std::nullopt;
    }
    const std::string filterList = std::string(filter) + '\0';
    std::string file(MaxFile, '\0');
    std::string fileTitle(MaxFileTitle, '\0');

    OpenFileName dialog;
    dialog.structSize = sizeof(dialog);
    dialog.filter = filterList.c_str();
    dialog.file = file.data();
    dialog.maxFile = MaxFile;
    dialog.fileTitle = fileTitle.data();
    dialog.maxFileTitle = MaxFileTitle;
    dialog.initialDir = initialDir.c_str();
    dialog.title = title.c_str();
    dialog.defExt = defExt.c_str();
    dialog.flags = flags;
    if (!(desktop->*show)(dialog)) {
        return std::nullopt;
    }
    return file.substr(0, file.find('\0'));
}

} // namespace

void WindowsImageSaver::Save(const std::string& path, std::string_view /*mimeType*/) {
    const std::optional<std::string> target =
        AskForFile(&IDesktop::GetSaveFileName, SaveFlags, ImageFilter,
                   Engine::GetFolders().PersistentData, "Save Image", "JPG|PNG|GIF");
    if (target) {
        WriteFileAtomically(*target, ReadAllBytes(path));
    }
    Notify(OnSave, *this, target.has_value());
}

std::optional<std::string> OpenFileDialogHelper::GetOpenFileName(std::string_view filter,
                                                                 const std::string& initialDir,
                                                                 const std::string& title,
                                                                 const std::string& defExt) {
    return AskForFile(&IDesktop::GetOpenFileName, OpenFlags, filter, initialDir, title, defExt);
}

} // namespace Wallkeep::GameMain
