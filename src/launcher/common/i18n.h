/*
 * Looks texts up through a table that can be exchanged at run time. I18N is the shared access
 * point and passes each key to the II18N it holds, at first a DefaultI18N that answers with empty
 * text, until SetI18N puts another in its place.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/checks.h"
#include "launcher/common/lazy_singleton.h"

namespace Wallkeep::GameMain {

class II18N {
public:
    virtual ~II18N() = default;

    virtual std::string GetText(std::string_view key) const = 0;
};

class DefaultI18N final : public II18N {
public:
    std::string GetText(std::string_view) const override { return {}; }
};

/// Texts by key. Every text is empty until the application module installs its table.
class I18N final : public LazySingleton<I18N>, public II18N {
public:
    std::string GetText(std::string_view key) const override {
        // A null table given to SetI18N is accepted there and only meets this check at the next
        // lookup.
        return Require(_i18N, "The text table").GetText(key);
    }

    void SetI18N(std::shared_ptr<const II18N> i18N) { _i18N = std::move(i18N); }

private:
    std::shared_ptr<const II18N> _i18N = std::make_shared<DefaultI18N>();
};

} // namespace Wallkeep::GameMain
