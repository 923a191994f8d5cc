/*
 * Compares checksums, digests, text encodings and AES with known answers, then covers AES padding,
 * round trips and refused input. Binary results are turned into lower-case text by Hex so that
 * they can stand beside literals. Key and Vector are constants that several AES tests share. The
 * last test runs the pooled transform and holds it to the same output as Aes::Encrypt.
 */
#include "base/base64.h"
#include "common/crypto/aes.h"
#include "common/crypto/crc32.h"
#include "common/crypto/hash.h"
#include "common/pools/byte_array_pool.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using HexConvert::ToBytes;
using enum CipherMode;

std::string Hex(ByteSpan bytes) {
    return HexConvert::ToString(bytes, CaseOption::Lower);
}

TEST(Crc32, GivesThePublishedCheckValue) {
    EXPECT_EQ(Crc32::Compute(AsBytes("x123456789y"), 1, 9), 0x0376E6E7u);
    // No bytes give all ones here, where zlib's CRC-32 would give 0, so the two are not
    // interchangeable.
    EXPECT_EQ(Crc32::Compute({}, 5, 0), 0xFFFFFFFFu);
    EXPECT_THROW(Crc32::Compute(AsBytes("123"), 1, 3), ArgumentOutOfRangeException);
}

TEST(Hash, GivesThePublishedDigests) {
    EXPECT_EQ(Hash::Md5("abc", CaseOption::Upper), "900150983CD24FB0D6963F7D28E17F72");
    // The short form is the middle 16 digits: the first 8 and the last 8 of the full digest are
    // dropped.
    EXPECT_EQ(Hash::Md5Short("abc", CaseOption::Lower), "3cd24fb0d6963f7d");
    EXPECT_EQ(Hash::Sha256("abc", CaseOption::Lower),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    // RFC 2202 and RFC 4231, the second case of each.
    const char* const data = "what do ya want for nothing?";
    EXPECT_EQ(Hash::HmacSha1Hex(data, "Jefe"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(Hash::HmacSha1(data, "Jefe"), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
    EXPECT_EQ(Hash::HmacSha256Hex(data, "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Hash::HmacSha256(data, "Jefe"), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    EXPECT_EQ(Hash::HmacSha1Hex({}, {}), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}

TEST(TextEncodings, RejectWhatIsNotTheirs) {
    EXPECT_EQ(ToBytes("0aFf7"), (Bytes{0x0A, 0xFF}));
    for (const char* text : {"0g", "-1", " 1", "0x"}) {
        EXPECT_THROW(ToBytes(text), FormatException) << text;
    }
    EXPECT_EQ(AsText(Base64::Decode("Zm9v\r\nYg==")), "foob");
    EXPECT_EQ(Base64::Decode(""), Bytes());
    // In turn: missing padding, too few digits for one byte, data after padding, a character
    // outside the alphabet, and the dash of the URL variant.
    for (const char* text : {"Zm9", "Z===", "Zg==Zg==", "Zm9*", "Zm9v----"}) {
        EXPECT_THROW(Base64::Decode(text), FormatException) << text;
    }
}

const Bytes Key = ToBytes("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes Vector = ToBytes("000102030405060708090a0b0c0d0e0f");

TEST(Aes, GivesThePublishedCiphertexts) {
    struct Case {
        CipherMode Mode;
        Bytes Key, Vector, Plain;
        const char* Cipher;
    };
    // Two blocks are needed to tell the modes apart: CFB and OFB agree on the first 16 bytes and
    // part only in the second block.
    const Bytes blocks =
        ToBytes("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    // NIST SP 800-38A, and RFC 3962 for CTS.
    const Case cases[] = {
        {ECB, Key, {}, blocks, "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"},
        {CBC, Key, Vector, blocks,
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        {CFB, Key, Vector, blocks,
         "3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b"},
        {OFB, Key, Vector, blocks,
         "3b3fd92eb72dad20333449f8e83cfb4a7789508d16918f03f53c52dac54ed825"},
        {ECB,
         ToBytes("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b"),
         {},
         blocks,
         "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"},
        {ECB,
         ToBytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
         {},
         blocks,
         "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"},
        {CTS, CopyBytes(AsBytes("chicken teriyaki")), Bytes(16),
         CopyBytes(AsBytes("I would like the ")), "c6353568f2bf8cb4d8a580362da7ff7f97"},
    };
    for (const Case& c : cases) {
        // Without padding the cipher is as long as the plain text, 17 bytes in the CTS case, which
        // takes a partial last block.
        EXPECT_EQ(Hex(Aes::Encrypt(c.Plain, c.Key, c.Mode, PaddingMode::None, c.Vector)), c.Cipher);
        EXPECT_EQ(Aes::Decrypt(ToBytes(c.Cipher), c.Key, c.Mode, PaddingMode::None, c.Vector),
                  c.Plain);
    }
}

TEST(Aes, PadsByEachRule) {
    // Decrypting by the Zeros rule strips nothing, so the padding stays visible; the cut drops the
    // two hex digits of each plain byte. A length of 13 leaves 3 bytes of padding.
    const auto padding = [](std::size_t length, PaddingMode rule) {
        const Bytes cipher = Aes::Encrypt(Bytes(length, 9), Key, ECB, rule);
        return Hex(Aes::Decrypt(cipher, Key, ECB, PaddingMode::Zeros)).substr(2 * length);
    };
    EXPECT_EQ(padding(13, PaddingMode::PKCS7), "030303");
    EXPECT_EQ(padding(13, PaddingMode::ANSIX923), "000003");
    EXPECT_EQ(padding(13, PaddingMode::Zeros), "000000");
    // The fill bytes of ISO10126 are random, so the check skips two of them (4 digits) and looks
    // at the count alone.
    EXPECT_EQ(padding(13, PaddingMode::ISO10126).substr(4), "03");
    // A full block gets a whole block of padding, as the reader always takes the last byte for a
    // count; Zeros adds none.
    EXPECT_EQ(padding(16, PaddingMode::PKCS7), Hex(Bytes(16, 16)));
    EXPECT_EQ(padding(16, PaddingMode::Zeros), "");

    const char* const key = "0123456789abcdef";
    for (const auto mode : {CBC, ECB, OFB, CFB, CTS}) {
        for (const auto rule : {PaddingMode::PKCS7, PaddingMode::ANSIX923, PaddingMode::ISO10126}) {
            for (const char* text : {"", "城墙", "exactly 16 bytes"}) {
                const char* const iv = mode == ECB ? "" : key;
                EXPECT_EQ(
                    Aes::Decrypt(Aes::Encrypt(text, key, mode, rule, iv), key, mode, rule, iv),
                    text);
            }
        }
    }
}

TEST(Aes, RefusesWhatItCouldNotUndo) {
    const Bytes block(16);
    EXPECT_THROW(Aes::Encrypt(block, Key, CBC, PaddingMode::PKCS7), ArgumentException);
    EXPECT_THROW(Aes::Encrypt(block, Bytes(15), ECB, PaddingMode::None), CryptographicException);
    EXPECT_THROW(Aes::Encrypt(block, Key, CBC, PaddingMode::None, Bytes(8)),
                 CryptographicException);
    EXPECT_THROW(Aes::Encrypt(Bytes(17), Key, ECB, PaddingMode::None), CryptographicException);
    EXPECT_THROW(Aes::Encrypt(Bytes(5), Key, CTS, PaddingMode::None, Vector),
                 CryptographicException);
    // The count must be 1 to 16 and fill that many last bytes. 0 and 17 are out of range, and 2
    // fails because the byte before it is 1. Encrypting without padding puts exactly these bytes
    // before the decrypting side.
    for (const std::uint8_t count : {0, 2, 17}) {
        Bytes plain(16, 1);
        plain.back() = count;
        const Bytes cipher = Aes::Encrypt(plain, Key, ECB, PaddingMode::None);
        EXPECT_THROW(Aes::Decrypt(cipher, Key, ECB, PaddingMode::PKCS7), CryptographicException);
    }
}

using PooledTransformTest = CommonTest;

TEST_F(PooledTransformTest, FillsTheLastBlockWithZerosAndLeaksNothing) {
    // Nothing, a partial block and whole blocks: 20 bytes grow to 32, while 0 and 32 stay as they
    // are.
    for (const std::size_t length : {0, 20, 32}) {
        const Bytes input(length, 9);
        AesTransform transform(CipherDirection::Encrypt, Key, ECB);
        const SegmentLease output(TransformFinalBlockByPool(transform, input));
        EXPECT_EQ(CopyBytes(*output), Aes::Encrypt(input, Key, ECB, PaddingMode::Zeros));
    }
    // Each lease has ended with its pass by now, so a buffer still out would be a leak, expected
    // to show as a warning.
    ByteArrayPool::Instance().DumpLeaks();
    EXPECT_THAT(GetWarnings(), testing::IsEmpty());
}

} // namespace
} // namespace Wallkeep
