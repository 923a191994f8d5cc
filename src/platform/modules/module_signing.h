#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/exception.h"

// A signed module is a shared object followed by the 64 bytes of its Ed25519 signature. Keys are
// PEM texts.
namespace Wallkeep::Modules {

/// A module that cannot be signed, trusted or loaded.
struct ModuleException : Exception {
    using Exception::Exception;
};

struct KeyPair {
    std::string PrivateKey;
    std::string PublicKey;
};

KeyPair GenerateKeyPair();

Bytes Sign(ByteSpan sharedObject, std::string_view privateKey);

/// The shared object within `signedModule`. Throws `ModuleException` unless that key signed it.
ByteSpan Verify(ByteSpan signedModule, std::string_view publicKey);

} // namespace Wallkeep::Modules
