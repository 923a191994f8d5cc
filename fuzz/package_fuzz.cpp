// The input is a package, plain or enciphered, a WebSocket envelope, or a KCP frame.
#include "base/type_registry.h"
#include "common/crypto/crc32.h"
#include "common/register_types.h"
#include "common/serialization/frame_sync_messages.h"
#include "fuzz/fuzzer.h"
#include "network/kcp/kcp_net_protocol.h"
#include "network/messages/net_message_manager.h"
#include "network/messages/net_package.h"
#include "network/ws/ws_net_package.h"
#include "sample/app/host/message_pack_serializer.h"

namespace Wallkeep {
namespace {

using namespace Network;

// Runs once for the process. The fixed key makes an input decipher the same way in each run, so a
// finding can be repeated.
struct Services {
    Services() {
        Common2::RegisterTypes(TypeRegistry::Instance());
        NetMessageManager::Instance().Start();
        MessageSerializer::Instance().SetSerializer(
            std::make_shared<Sample::MessagePackSerializer>());
        NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
    }
};

// A refused package is null and ends here. A refused message is caught, as the outside of a
// package can be sound when its content is not.
void ReadPackage(ByteSpan bytes, bool decrypt) {
    if (const auto package = NetPackage::FromBytes(bytes, decrypt)) {
        // Strictly less, so a package whose body claims all of its bytes, with none left for a
        // header, fails.
        Check(package->GetMessageBytes().size() < package->GetBytes().size(),
              "a body lies within its package");
        Accepts([&] { package->GetMessage<NotifyCurrentFrameSyncPackagesMsg>(); });
    }
}

void ReadFrame(ByteSpan frame) {
    if (const auto command = KcpNetProtocol::ReceiveCommand(frame)) {
        ReadPackage(command->Body, false);
    }
}

} // namespace

void Fuzz(ByteSpan input) {
    // Called for the constructor's effects, which have to come before the first package is read.
    ProcessWide<Services>::Get();
    ReadPackage(input, false);
    ReadPackage(input, true);
    ReadFrame(input);
    Accepts([&] { WsNetPackage::FromBytes(input); });

    // What no mutation would find: a sound cipher text, and a sound CRC.
    if (const auto enciphered = NetPackage::Encrypt(input)) {
        Check((*enciphered)->size() >= input.size(), "enciphering loses nothing");
        // Deciphering undoes the step above, so the reader gets past the cipher and meets the
        // input itself.
        ReadPackage(**enciphered, true);
    }
    MemoryStream frame;
    frame.Write(input);
    // The checksum follows the bytes that it covers, lowest byte first.
    frame.WriteLittleEndian(Crc32::Compute(input));
    ReadFrame(frame.GetBytes());
}

} // namespace Wallkeep
