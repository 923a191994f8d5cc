#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/native/desktop.h"

namespace Wallkeep::Native {

/// What the user would have seen of a file dialog.
struct ShownDialog {
    bool IsSave = false;
    std::vector<std::string> Filter;
    std::string InitialDir;
    std::string Title;
    std::string DefaultExtension;
    int Flags = 0;

    bool operator==(const ShownDialog&) const = default;
};

/// A desktop that records its dialogs and answers them at once. Its screen is the engine's. Like a
/// real one, it turns down a record that states the wrong size, and a path that does not fit.
class RecordingDesktop final : public IDesktop {
public:
    /// Makes a new one the process's desktop. It lives until it is replaced.
    static RecordingDesktop& Install();

    const std::vector<ShownDialog>& GetDialogs() const { return _dialogs; }

    bool GetOpenFileName(OpenFileName& dialog) override { return Show(dialog, false); }
    bool GetSaveFileName(OpenFileName& dialog) override { return Show(dialog, true); }
    int GetScreenMetric(int index) override;
    bool ReadDisplayMode(int index, DEVMODE& mode) override;

    /// What the user chooses. Without it the user cancels.
    std::optional<std::string> ChosenPath;
    std::vector<DEVMODE> DisplayModes;

private:
    bool Show(OpenFileName& dialog, bool isSave);

    std::vector<ShownDialog> _dialogs;
};

} // namespace Wallkeep::Native
