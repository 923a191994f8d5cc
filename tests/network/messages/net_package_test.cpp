/*
 * Pins down the bytes of a network package and the tables that link message classes, ids and
 * names. A package is a 10-byte header followed by a MessagePack body, and may be enciphered as a
 * whole. ToBytes builds it and lends the bytes to a callback, whose result it returns, and
 * FromBytes parses them again. Refused packages show up as an empty or zero result with one logged
 * error, while misuse such as a key of the wrong size throws. The manager tests restart or refill
 * the shared NetMessageManager to see which entries it keeps.
 */
#include "network/messages/net_package.h"

#include <numeric>

#include "common/serialization/frame_sync_messages.h"
#include "network/messages/net_message_manager.h"
#include "tests/support/network/network_test.h"

namespace Wallkeep::Network {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct NetPackageTest : NetworkTest {
    static void SetKey() {
        Bytes key(NetPackage::KeySize);
        std::iota(key.begin(), key.end(), 0);
        NetPackage::SetKey(key);
    }

    const AddFrameSyncCommandMsg Message{{7, ByteSegment(Bytes{0xAA, 0xBB})}};
    // Id 1000 (0xE8, 0x03), user 0x01020304 and body length 7, all with the lowest byte first. The
    // body is an array of one holding an array of two: the number 7 and a binary of 2 bytes.
    const Bytes Plain{0xE8, 0x03, 4, 3, 2, 1, 7, 0, 0, 0, 0x91, 0x92, 7, 0xC4, 2, 0xAA, 0xBB};
};

TEST_F(NetPackageTest, HasAnExactLayout) {
    EXPECT_EQ(NetPackage::ToBytes(Message, 0x01020304, false, CopyBytes), Plain);
    // An int is no registered message, so it travels with id 0. The user -1 fills its four bytes
    // with 0xFF.
    EXPECT_THAT(NetPackage::ToBytes(5, -1, false, CopyBytes),
                ElementsAre(0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 5));
    EXPECT_THAT(NetPackage::FromMessageBytes(1002, {}).GetBytes(),
                ElementsAre(0xEA, 0x03, 0, 0, 0, 0, 0, 0, 0, 0));
    // Building a package from an id requires a registered one, whereas FromBytes accepts an
    // unknown id.
    EXPECT_THROW(NetPackage::FromMessageBytes(9, {}), ArgumentException);
    EXPECT_THAT(CopyBytes(*NetMessageSerializer::Serialize(Message)),
                ElementsAreArray(ByteSpan(Plain).subspan(10)));
}

TEST_F(NetPackageTest, EnciphersZeroFilledBlocks) {
    SetKey();
    // Leaves a dirty array of the ciphertext's size in the pool.
    ByteArrayPool::Instance().Return(ToArrayByPool(Bytes(32, 0xEE)));
    // From `openssl enc -aes-256-ecb -nopad`.
    const Bytes enciphered{0x8A, 0xC4, 0xDE, 0x9D, 0x56, 0x12, 0xA2, 0xCA, 0xF3, 0xDB, 0x30,
                           0x5E, 0x0C, 0xE0, 0xF8, 0x3D, 0xAD, 0xAE, 0x2F, 0xDE, 0x61, 0x51,
                           0x7F, 0x21, 0xC7, 0xBA, 0x52, 0xD1, 0x69, 0x80, 0x7E, 0xAA};
    // The 17 bytes of Plain are filled up with 15 zeros to two blocks of 16. If the tail of the
    // pooled array were not cleared, the 0xEE left in it would change the second block.
    EXPECT_EQ(NetPackage::ToBytes(Message, 0x01020304, true, CopyBytes), enciphered);
    // Input that already ends on a block boundary gets no further block.
    EXPECT_EQ(NetPackage::Encrypt(Bytes(16)).value()->size(), 16u);

    const auto package = NetPackage::FromBytes(enciphered, true);
    ASSERT_TRUE(package);
    // The zeros stay in the package after deciphering. The length in the header, not the size of
    // the bytes, tells where the body ends.
    EXPECT_EQ(package->GetBytes().size(), 32u);
    EXPECT_EQ(package->UserId, 0x01020304);
    EXPECT_THAT(CopyBytes(package->GetMessage<AddFrameSyncCommandMsg>().Command.Bytes),
                ElementsAre(0xAA, 0xBB));
}

TEST_F(NetPackageTest, EnciphersNothingWithoutAKey) {
    EXPECT_THROW(NetPackage::SetKey(Bytes(16)), ArgumentException);
    // The callback would return true, so a false result shows that it was not called. The rejected
    // key above must not have been stored either.
    EXPECT_FALSE(NetPackage::ToBytes(Message, 0, true, [](ByteSpan) { return true; }));
    EXPECT_FALSE(NetPackage::FromBytes(Bytes(16), true));
    EXPECT_EQ(GetErrors().size(), 2u);
}

TEST_F(NetPackageTest, HoldsAtMostTwoMebibytes) {
    const auto sizeOf = [](ByteSpan bytes) { return bytes.size(); };
    // 2097142 bytes and the header of 10 make exactly 2097152, which is still allowed. One byte
    // more gives the zero of sizeOf's result type and an error.
    EXPECT_EQ(NetPackage::ToBytes(typeid(int), Bytes(2097142), 0, false, sizeOf), 2097152u);
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
    EXPECT_EQ(NetPackage::ToBytes(typeid(int), Bytes(2097143), 0, false, sizeOf), 0u);
    // With a callback that returns nothing, ToBytes returns whether it was called.
    EXPECT_FALSE(NetPackage::ToBytes(Bytes(2097152), 0, false, [](ByteSpan) { ADD_FAILURE(); }));
    EXPECT_EQ(GetErrors().size(), 2u);
    int calls = 0;
    EXPECT_TRUE(NetPackage::ToBytes(Bytes(1), 0, false, [&](ByteSpan) { ++calls; }));
    EXPECT_EQ(calls, 1);
}

TEST_F(NetPackageTest, PassesOnWhatTheCallbackThrows) {
    SetKey();
    const auto fail = [](ByteSpan) { throw IOException("No."); };
    EXPECT_THROW(NetPackage::ToBytes(Message, 0, true, fail), IOException);
}

TEST_F(NetPackageTest, RefusesALengthThatTheBytesDoNotHold) {
    // In turn: no bytes at all, one byte less than a header, a length of 2 with one byte present,
    // -1 as a signed length, and the largest int, which overflows when the header size is added.
    for (const Bytes& bytes : {Bytes{}, Bytes(9), Bytes{0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1},
                               Bytes{0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
                               Bytes{0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}}) {
        ClearLog();
        EXPECT_FALSE(NetPackage::FromBytes(bytes, false));
        EXPECT_EQ(GetErrors().size(), 1u);
    }
}

TEST_F(NetPackageTest, AcceptsAnUnknownIdAndTrailingBytesAndCanChangeItsUser) {
    auto package = NetPackage::FromBytes(Bytes{9, 0, 1, 0, 0, 0, 1, 0, 0, 0, 42, 99}, false);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->GetMessageType(), nullptr);
    // The body 42 would be a valid int, but without a registered type the package gives the
    // default value.
    EXPECT_EQ(package->GetMessage<int>(), 0);
    EXPECT_THAT(package->GetMessageBytes(), ElementsAre(42));
    package->UserId = 0x0500;
    package->Encode();
    // Encode rewrites the header in place. The body and the trailing 99 are kept.
    EXPECT_THAT(package->GetBytes(), ElementsAre(9, 0, 0, 5, 0, 0, 1, 0, 0, 0, 42, 99));
}

using NetMessageManagerTest = NetworkTest;

struct First {};
struct Second {};
struct Namesake {};

TEST_F(NetMessageManagerTest, KeepsTheFirstClassOfAnIdAndRefusesARepeatedName) {
    TypeModule& types = TypeRegistry::Instance().AddModule("Test");
    types.Add<First>("Test.First").With(NetMessageAttribute(1));
    types.Add<Second>("Test.Second").With(NetMessageAttribute(1));
    // The name is what follows the last dot, so this class is another "First" despite its
    // different id.
    types.Add<Namesake>("Other.First").With(NetMessageAttribute(2));

    auto& manager = NetMessageManager::Instance();
    // The repeated id brings a warning and is skipped, but the repeated name throws. What was
    // registered before the exception stays usable, as the lookups below show.
    EXPECT_THROW(manager.Start(std::vector<std::string>{"Test"}), ArgumentException);
    EXPECT_THAT(GetWarnings(), ElementsAre("Net message Second - 1 is repeat"));
    EXPECT_EQ(manager.GetNameById(1), "First");
    EXPECT_EQ(manager.GetIdByName("First"), 1);
    EXPECT_EQ(manager.GetIdByType(typeid(Second)), 0);
    EXPECT_EQ(manager.GetIdByType(typeid(Namesake)), 0);
    EXPECT_EQ(manager.GetTypeById(2), nullptr);
}

TEST_F(NetMessageManagerTest, UsesACacheAlone) {
    struct Cache : NetMessageManager::MetaDataCache {
        void Foreach(FunctionRef<bool(const TypeInfo&, std::uint16_t)> visit) override {
            visit(TypeRegistry::Instance().Get<AddFrameSyncCommandMsg>(), 5);
        }
    } cache;
    auto& manager = NetMessageManager::Instance();
    // The manager is stopped first, so that the start below fills its tables anew.
    manager.Stop();
    manager.Start(std::nullopt, &cache);
    // The id comes from the cache, not from the class's own attribute, which gives 1000. An id
    // that the cache does not list has no name.
    EXPECT_EQ(manager.GetIdByType(typeid(AddFrameSyncCommandMsg)), 5);
    EXPECT_EQ(manager.GetNameById(1001), std::nullopt);
}

} // namespace
} // namespace Wallkeep::Network
