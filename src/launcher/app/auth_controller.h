#pragma once

#include <memory>

#include "base/checks.h"
#include "launcher/common/lazy_singleton.h"

namespace Wallkeep::GameMain {

class IAuthController {
public:
    virtual ~IAuthController() = default;

    virtual int GetUserId() const = 0;
};

/// Nobody is signed in.
class DefaultAuthController final : public IAuthController {
public:
    int GetUserId() const override { return 0; }
};

/// Tells reports who is signed in.
class AuthController : public LazySingleton<AuthController> {
public:
    int GetUserId() const { return Require(Controller, "The auth controller").GetUserId(); }

    /// The application module installs its own after a sign-in.
    std::shared_ptr<IAuthController> Controller = std::make_shared<DefaultAuthController>();
};

} // namespace Wallkeep::GameMain
