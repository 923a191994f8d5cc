/*
 * Makes Ed25519 keys, and signs and verifies modules with OpenSSL. A signed module is the shared
 * object followed directly by a 64-byte signature, with no length or marker, so `Sign` and
 * `Verify` must agree on that size. Keys travel as PEM text, and failed OpenSSL calls end in
 * `Check`, which throws.
 */
#include "platform/modules/module_signing.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "base/function_ref.h"

namespace Wallkeep::Modules {

namespace {

constexpr std::size_t SignatureSize = 64;
constexpr const char* Algorithm = "ED25519";

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Stream = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

void Check(bool succeeded, const char* failure) {
    if (!succeeded) {
        // Left in the thread's queue, the error would be taken for one of the next TLS call.
        ERR_clear_error();
        throw ModuleException(failure);
    }
}

// Reads either half of a pair, as the two PEM readers share one signature. A stream that could not
// be made yields a null key, which the same check rejects as it does text that is not PEM or a key
// of another algorithm.
Key ReadKey(std::string_view pem, decltype(&PEM_read_bio_PUBKEY) read) {
    Check(!pem.empty(), "No module key is set.");
    const Stream stream(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
    Key key(stream ? read(stream.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    Check(key && EVP_PKEY_is_a(key.get(), Algorithm), "The module key is not an Ed25519 key.");
    return key;
}

std::string WriteKey(FunctionRef<int(BIO*)> write) {
    const Stream stream(BIO_new(BIO_s_mem()), &BIO_free);
    Check(stream && write(stream.get()) == 1, "A module key could not be written.");
    char* text = nullptr;
    const long size = BIO_get_mem_data(stream.get(), &text);
    // The text belongs to the stream, so it is copied before the stream is freed.
    return std::string(text, static_cast<std::size_t>(size));
}

} // namespace

KeyPair GenerateKeyPair() {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, Algorithm), &EVP_PKEY_free);
    Check(key != nullptr, "A module key could not be made.");
    const auto writePrivate = [&](BIO* stream) {
        // With no cipher and no passphrase the key is written as plain PEM, which `ReadKey` can
        // read without a passphrase.
        return PEM_write_bio_PrivateKey(stream, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    };
    const auto writePublic = [&](BIO* stream) { return PEM_write_bio_PUBKEY(stream, key.get()); };
    return {WriteKey(writePrivate), WriteKey(writePublic)};
}

Bytes Sign(ByteSpan sharedObject, std::string_view privateKey) {
    const Key key = ReadKey(privateKey, &PEM_read_bio_PrivateKey);
    const Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    Bytes signedModule = CopyBytes(sharedObject);
    // Makes room for the signature behind the content: 1000 bytes become 1064, and the signature
    // starts at index 1000.
    signedModule.resize(sharedObject.size() + SignatureSize);
    std::size_t size = SignatureSize;
    // Ed25519 signs the whole message in one call and takes no separate digest, hence the null
    // digest. `size` goes in as the room available and comes back as the length written.
    Check(context && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
              EVP_DigestSign(context.get(), &signedModule[sharedObject.size()], &size,
                             sharedObject.data(), sharedObject.size()) == 1,
          "The module could not be signed.");
    return signedModule;
}

ByteSpan Verify(ByteSpan signedModule, std::string_view publicKey) {
    const Key key = ReadKey(publicKey, &PEM_read_bio_PUBKEY);
    // Exactly 64 bytes would be a signature with no content, so that is refused too. The check
    // also keeps the subtraction below from wrapping.
    Check(signedModule.size() > SignatureSize, "The module has no signature.");
    const ByteSpan sharedObject = signedModule.first(signedModule.size() - SignatureSize);
    const Context context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // OpenSSL reports a mismatch as 0 and may report other errors as negative values, so only 1
    // counts as success.
    Check(context &&
              EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
              EVP_DigestVerify(context.get(), signedModule.last(SignatureSize).data(),
                               SignatureSize, sharedObject.data(), sharedObject.size()) == 1,
          "The module's signature is not valid.");
    // A view into the caller's bytes without the signature, valid as long as they are.
    return sharedObject;
}

} // namespace Wallkeep::Modules
