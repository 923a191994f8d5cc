#pragma once

#include <functional>
#include <string_view>

/// The in-app web page of the desktop builds. A phone has none, and ignores every call.
namespace Wallkeep::GameMain::WebForm {

using CloseCallback = std::function<void()>;

inline void Init() {}
inline void Uninit() {}
inline void Open(int /*left*/, int /*top*/, int /*width*/, int /*height*/, std::string_view /*url*/,
                 bool /*hasScroolBar*/) {}
inline void Open(int /*width*/, int /*height*/, std::string_view /*url*/, bool /*hasScroolBar*/) {}
inline void Close() {}
inline void SetCloseCallback(const CloseCallback& /*callback*/) {}

} // namespace Wallkeep::GameMain::WebForm
