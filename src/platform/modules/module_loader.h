#pragma once

#include <string>

#include "base/bytes.h"

namespace Wallkeep {
class TypeModule;
}

namespace Wallkeep::Modules {

/// The public key, as PEM text, whose signature a module must carry. It ships with the host, and
/// until it is set no module loads.
void SetTrustedKey(std::string publicKey);

/// Verifies a signed module, loads it for the rest of the process and registers its types, unless
/// the registry has a module of that name already. Throws `ModuleException`; none of the code of a
/// module that fails the verification has run by then.
///
/// A module links none of our libraries. It uses the host's, which exports them, so that there is
/// one of each process-wide object: see `wallkeep_module` in cmake/modules.cmake.
const TypeModule& Load(ByteSpan signedModule);

} // namespace Wallkeep::Modules
