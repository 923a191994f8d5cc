#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/enums.h"

// The container of a bundle's content, little-endian:
//
//     "WKB1"   u32 CRC-32 of the content   u32 size of the content
//     for each 64 KiB of the content:   u32 stored size   the block
//
// A block that is stored smaller than it is has been compressed with LZ4.
namespace Wallkeep::Bundles {

enum class Compression { None, Lz4 };

enum class BundleResult { Success, FileNotFound, NotValidData, CrcMismatch, WriteFailed };
WALLKEEP_ENUM(BundleResult, Success, FileNotFound, NotValidData, CrcMismatch, WriteFailed);

inline constexpr std::uint32_t MaxContentSize = 1u << 30;

std::uint32_t ComputeCrc(ByteSpan content);

/// The whole file for that content.
Bytes EncodeBundleFile(ByteSpan content, Compression compression);

/// Reads a bundle file through, a bounded share at each step, and checks it. A file that is cut,
/// corrupt or hostile gives a result, never an exception. Subclasses do something with the content.
class BundleScan {
public:
    /// The content must always match the file's own CRC, and also `crc` if that is given.
    explicit BundleScan(const std::string& path, std::optional<std::uint32_t> crc = {});
    virtual ~BundleScan();

    /// Answers whether the scan is done.
    bool Step();
    BundleResult Finish();

    bool IsDone() const { return _result.has_value(); }
    /// Throws until the scan is done.
    BundleResult GetResult() const;
    float GetProgress() const;

protected:
    // A hook that throws `InvalidDataException` gives `NotValidData`, any other `IOException`
    // `WriteFailed`.
    virtual void DoBegin(std::uint32_t /*crc*/, std::uint32_t /*contentSize*/) {}
    virtual void DoBlock(ByteSpan /*block*/) {}
    /// The content is whole and sound.
    virtual void DoEnd() {}

private:
    class Reader;

    std::optional<BundleResult> Advance();

    std::unique_ptr<Reader> _reader;
    std::optional<std::uint32_t> _expectedCrc;
    std::optional<BundleResult> _result;
};

/// Copies a bundle file into another form. The target appears only once it is whole and sound.
class BundleRecompression final : public BundleScan {
public:
    BundleRecompression(const std::string& source, std::string target, Compression compression,
                        std::optional<std::uint32_t> crc = {});
    ~BundleRecompression() override;

private:
    class Draft;

    void DoBegin(std::uint32_t crc, std::uint32_t contentSize) override;
    void DoBlock(ByteSpan block) override;
    void DoEnd() override;

    std::string _target;
    Compression _compression;
    std::unique_ptr<Draft> _draft;
};

} // namespace Wallkeep::Bundles
