/*
 * Defines a key-value store as an interface, with an implementation on the engine's Preferences. A
 * back end supplies the getters that take a default, and the short forms in the interface call
 * those with a zero or empty default. Overriding a getter hides its short form in the derived
 * class, which is why DefaultLocalStorage brings the names back with using declarations.
 */
#pragma once

#include <string>
#include <string_view>

#include "launcher/common/lazy_singleton.h"

namespace Wallkeep::GameMain {

/// Small values by key that outlast the process once they are saved.
class ILocalStorage {
public:
    virtual ~ILocalStorage() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    // Not virtual, so it follows whatever the back end does in the long form. A missing key and a
    // stored 0 look alike here; HasKey tells them apart.
    int GetInt(std::string_view key) const { return GetInt(key, 0); }

    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    float GetFloat(std::string_view key) const { return GetFloat(key, 0.0f); }

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    // An empty result can mean a missing key or a stored empty string.
    std::string GetString(std::string_view key) const { return GetString(key, ""); }

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Changes are sure to outlast the process only after this call.
    virtual void Save() = 0;
};

/// Keeps the values in the engine's `Preferences`.
class DefaultLocalStorage final : public LazySingleton<DefaultLocalStorage>, public ILocalStorage {
public:
    using ILocalStorage::GetFloat;
    using ILocalStorage::GetInt;
    using ILocalStorage::GetString;

    void SetInt(std::string_view key, int value) override;
    int GetInt(std::string_view key, int defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;
};

} // namespace Wallkeep::GameMain
