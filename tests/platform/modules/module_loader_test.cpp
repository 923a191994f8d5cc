/*
 * Checks that a module is loaded only when its bytes carry a signature made with the trusted key,
 * and that a loaded module works on the host's own log and type registry. The fixture trusts the
 * public half of a fresh key pair, and the tests sign module files with the private half. The
 * probe module logs a line when it is loaded, so the recorded log shows whether module code has
 * run.
 */
#include "platform/modules/module_loader.h"

#include "base/files.h"
#include "base/type_registry.h"
#include "platform/modules/module_signing.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::Modules {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class ModuleLoaderTest : public ProcessTest {
protected:
    ModuleLoaderTest() { SetTrustedKey(_keys.PublicKey); }

    Bytes Signed(const char* path) const { return Sign(ReadAllBytes(path), _keys.PrivateKey); }

    static void ExpectRefused(const Bytes& module, const char* reason) {
        EXPECT_THAT([&] { Load(module); }, ThrowsMessage<ModuleException>(HasSubstr(reason)));
    }

    const KeyPair _keys = GenerateKeyPair();
    EngineLogRecorder _log;
};

TEST_F(ModuleLoaderTest, ASignedModuleSharesTheHostsLogAndRegistry) {
    const TypeModule& module = Load(Signed(PROBE_MODULE));

    EXPECT_THAT(_log.Take(), ElementsAre("Info: probe runs"));
    EXPECT_EQ(&module, TypeRegistry::Instance().FindModule("Probe"));
    EXPECT_NE(TypeRegistry::Instance().Find("Probe.Probe"), nullptr);
}

TEST_F(ModuleLoaderTest, NoCodeRunsWithoutTheTrustedSignature) {
    const Bytes module = Signed(PROBE_MODULE);
    // One flipped bit is tried near the start, in the middle and in the last byte.
    for (const std::size_t place : {std::size_t(9), module.size() / 2, module.size() - 1}) {
        Bytes changed = module;
        changed[place] ^= 1;
        ExpectRefused(changed, "signature is not valid");
    }
    ExpectRefused(ReadAllBytes(PROBE_MODULE), "signature is not valid");
    ExpectRefused({}, "no signature");

    SetTrustedKey(GenerateKeyPair().PublicKey);
    ExpectRefused(module, "signature is not valid");
    SetTrustedKey("not a key");
    ExpectRefused(module, "not an Ed25519 key");
    SetTrustedKey("");
    ExpectRefused(module, "No module key");

    EXPECT_THAT(_log.Take(), IsEmpty());
}

TEST_F(ModuleLoaderTest, EachLoadTakesItsOwnBytes) {
    // The text is properly signed, so it gets past the signature check and fails only as a shared
    // object.
    ExpectRefused(Sign(AsBytes("no shared object"), _keys.PrivateKey), "cannot be loaded");
    ExpectRefused(Signed(OUTDATED_MODULE), "ABI");
    EXPECT_EQ(TypeRegistry::Instance().FindModule("Outdated"), nullptr);

    Load(Signed(PROBE_MODULE));
    // A second load of the same bytes runs the module's code again, hence two log lines below.
    EXPECT_EQ(Load(Signed(PROBE_MODULE)).GetTypes().size(), 1u);
    EXPECT_THAT(_log.Take(), ElementsAre("Info: probe runs", "Info: probe runs"));
}

} // namespace
} // namespace Wallkeep::Modules
