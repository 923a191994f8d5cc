#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/event.h"
#include "platform/native/desktop.h"

namespace Wallkeep::GameMain {

/// Lets the player keep a copy of a picture.
class IImageSaver {
public:
    virtual ~IImageSaver() = default;

    virtual void Save(const std::string& path, std::string_view mimeType) = 0;

    std::function<void(IImageSaver&, bool saved)> OnSave;
};

class WindowsImageSaver final : public IImageSaver {
public:
    using OpenFileName = Native::OpenFileName;

    /// Asks where, and replaces what is there. Without a desktop that counts as cancelled. A copy
    /// that fails throws `IOException`, and `OnSave` is not called.
    void Save(const std::string& path, std::string_view mimeType) override;
};

/// Lets the player choose a picture. The application module implements it.
class IPicturePicker {
public:
    virtual ~IPicturePicker() = default;

    virtual void PickPicture() = 0;

    /// Carries the success and the picture.
    Event<bool, ByteSpan> OnReadIPictureBytesEvent;
    Event<> OnCancelEvent;
};

namespace OpenFileDialogHelper {

/// The chosen path; none when the user cancels or there is no desktop. NULs separate the captions
/// and patterns of `filter`.
std::optional<std::string> GetOpenFileName(std::string_view filter, const std::string& initialDir,
                                           const std::string& title, const std::string& defExt);

} // namespace OpenFileDialogHelper

} // namespace Wallkeep::GameMain
