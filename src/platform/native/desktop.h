#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Wallkeep::Native {

/// What a file dialog is given, and where it leaves its answer. The layout is the desktop's own.
struct OpenFileName {
    static constexpr int KeepCurrentDirectory = 0x8;
    static constexpr int AllowMultipleSelection = 0x200;
    static constexpr int PathMustExist = 0x800;
    static constexpr int FileMustExist = 0x1000;
    static constexpr int ExplorerStyle = 0x80000;

    int structSize = 0;
    void* dlgOwner = nullptr;
    void* instance = nullptr;
    /// Pairs of a caption and a pattern. A NUL ends each text, and one more ends the list.
    const char* filter = nullptr;
    char* customFilter = nullptr;
    int maxCustFilter = 0;
    int filterIndex = 0;
    /// Receives the chosen path.
    char* file = nullptr;
    int maxFile = 0;
    char* fileTitle = nullptr;
    int maxFileTitle = 0;
    const char* initialDir = nullptr;
    const char* title = nullptr;
    int flags = 0;
    std::int16_t fileOffset = 0;
    std::int16_t fileExtension = 0;
    const char* defExt = nullptr;
    void* custData = nullptr;
    void* hook = nullptr;
    const char* templateName = nullptr;
    void* reservedPtr = nullptr;
    int reservedInt = 0;
    int flagsEx = 0;
};
static_assert(sizeof(void*) != 8 || sizeof(OpenFileName) == 152);

/// One mode of a display. The layout is the desktop's own.
struct DEVMODE {
    enum class DMDO { DEFAULT, D90, D180, D270 };

    static constexpr int CCHDEVICENAME = 32;
    static constexpr int CCHFORMNAME = 32;

    // The bits of `dmFields`.
    static constexpr int DM_BITSPERPEL = 0x40000;
    static constexpr int DM_PELSWIDTH = 0x80000;
    static constexpr int DM_PELSHEIGHT = 0x100000;
    static constexpr int DM_DISPLAYFREQUENCY = 0x400000;

    std::string ToString() const;

    char dmDeviceName[CCHDEVICENAME] = {};
    std::int16_t dmSpecVersion = 0;
    std::int16_t dmDriverVersion = 0;
    std::int16_t dmSize = 0;
    std::int16_t dmDriverExtra = 0;
    int dmFields = 0;
    int dmPositionX = 0;
    int dmPositionY = 0;
    DMDO dmDisplayOrientation = DMDO::DEFAULT;
    int dmDisplayFixedOutput = 0;
    std::int16_t dmColor = 0;
    std::int16_t dmDuplex = 0;
    std::int16_t dmYResolution = 0;
    std::int16_t dmTTOption = 0;
    std::int16_t dmCollate = 0;
    char dmFormName[CCHFORMNAME] = {};
    std::int16_t dmLogPixels = 0;
    int dmBitsPerPel = 0;
    int dmPelsWidth = 0;
    int dmPelsHeight = 0;
    int dmDisplayFlags = 0;
    int dmDisplayFrequency = 0;
    int dmICMMethod = 0;
    int dmICMIntent = 0;
    int dmMediaType = 0;
    int dmDitherType = 0;
    int dmReserved1 = 0;
    int dmReserved2 = 0;
    int dmPanningWidth = 0;
    int dmPanningHeight = 0;
};

/// The dialogs and the display of a Windows desktop. Main thread only.
class IDesktop {
public:
    virtual ~IDesktop() = default;

    // Each waits for the user, and is false when the user cancels.
    virtual bool GetOpenFileName(OpenFileName& dialog) = 0;
    virtual bool GetSaveFileName(OpenFileName& dialog) = 0;

    virtual int GetScreenMetric(int index) = 0;
    /// False past the last mode. The caller sets `dmSize`.
    virtual bool ReadDisplayMode(int index, DEVMODE& mode) = 0;
};

/// Null until the host installs one.
IDesktop* FindDesktop();
void InstallDesktop(std::shared_ptr<IDesktop> desktop);

} // namespace Wallkeep::Native
