#include "platform/bundles/bundle_file.h"

#include <algorithm>
#include <fstream>

#include <lz4.h>
#include <zlib.h>

#include "base/checks.h"
#include "base/exception.h"
#include "platform/bundles/disk.h"

namespace Wallkeep::Bundles {

namespace {

constexpr std::string_view Magic = "WKB1";
constexpr std::size_t BlockSize = 64 * 1024;
constexpr int BlocksPerStep = 16;

std::uint32_t ExtendCrc(std::uint32_t crc, ByteSpan bytes) {
    return static_cast<std::uint32_t>(crc32_z(crc, bytes.data(), bytes.size()));
}

void WriteHeader(MemoryStream& output, std::uint32_t crc, std::uint32_t contentSize) {
    output.Write(AsBytes(Magic));
    output.WriteLittleEndian(crc);
    output.WriteLittleEndian(contentSize);
}

void WriteBlock(MemoryStream& output, ByteSpan block, Compression compression) {
    std::string compressed;
    if (compression == Compression::Lz4) {
        // With less room than the block takes, one that does not shrink gives size 0.
        const int size = static_cast<int>(block.size());
        compressed.resize(block.size());
        compressed.resize(static_cast<std::size_t>(
            LZ4_compress_default(AsText(block).data(), compressed.data(), size, size - 1)));
    }
    const ByteSpan stored = compressed.empty() ? block : AsBytes(compressed);
    output.WriteLittleEndian(static_cast<std::uint32_t>(stored.size()));
    output.Write(stored);
}

void Expect(bool isSound) {
    if (!isSound) {
        throw InvalidDataException("Not a bundle file.");
    }
}

} // namespace

std::uint32_t ComputeCrc(ByteSpan content) {
    return ExtendCrc(0, content);
}

Bytes EncodeBundleFile(ByteSpan content, Compression compression) {
    if (content.size() > MaxContentSize) {
        throw InvalidDataException("The content is too large for one bundle.");
    }
    MemoryStream output;
    WriteHeader(output, ComputeCrc(content), static_cast<std::uint32_t>(content.size()));
    for (std::size_t offset = 0; offset < content.size(); offset += BlockSize) {
        const ByteSpan rest = content.subspan(offset);
        WriteBlock(output, rest.first(std::min(rest.size(), BlockSize)), compression);
    }
    return CopyBytes(output.GetBytes());
}

/// Decodes the container. Whatever makes no sense is an `InvalidDataException`.
class BundleScan::Reader {
public:
    explicit Reader(const std::string& path) : _file(path, std::ios::binary) {}

    bool IsOpen() const { return _file.is_open(); }
    bool IsAtEndOfFile() { return _file.peek() == std::ifstream::traits_type::eof(); }

    void ReadHeader() {
        Expect(AsText(Read(Magic.size())) == Magic);
        StatedCrc = ReadNumber();
        ContentSize = ReadNumber();
        Expect(ContentSize <= MaxContentSize);
        HasHeader = true;
    }

    /// The view lasts until the next call.
    ByteSpan ReadBlock() {
        const std::size_t size = std::min(BlockSize, ContentSize - ContentRead);
        const std::size_t storedSize = ReadNumber();
        Expect(storedSize <= size);
        const ByteSpan stored = Read(storedSize);
        const ByteSpan block = storedSize == size ? stored : Decompress(stored, size);
        ContentRead += size;
        ActualCrc = ExtendCrc(ActualCrc, block);
        return block;
    }

    bool HasHeader = false;
    std::uint32_t StatedCrc = 0;
    std::uint32_t ContentSize = 0;
    std::uint32_t ActualCrc = 0;
    std::size_t ContentRead = 0;

private:
    ByteSpan Read(std::size_t count) {
        _stored.resize(count);
        Expect(_file.read(_stored.data(), static_cast<std::streamsize>(count)).good());
        return AsBytes(_stored);
    }

    std::uint32_t ReadNumber() {
        return LoadLittleEndian<std::uint32_t>(Read(sizeof(std::uint32_t)));
    }

    ByteSpan Decompress(ByteSpan stored, std::size_t size) {
        _block.resize(size);
        const int expected = static_cast<int>(size);
        Expect(LZ4_decompress_safe(AsText(stored).data(), _block.data(),
                                   static_cast<int>(stored.size()), expected) == expected);
        return AsBytes(_block);
    }

    std::ifstream _file;
    std::string _stored;
    std::string _block;
};

BundleScan::BundleScan(const std::string& path, std::optional<std::uint32_t> crc)
    : _reader(std::make_unique<Reader>(path)), _expectedCrc(crc) {}

BundleScan::~BundleScan() = default;

bool BundleScan::Step() {
    if (IsDone()) {
        return true;
    }
    try {
        _result = Advance();
    } catch (const InvalidDataException&) {
        _result = BundleResult::NotValidData;
    } catch (const IOException&) {
        _result = BundleResult::WriteFailed;
    }
    if (IsDone()) {
        _reader.reset();
    }
    return IsDone();
}

BundleResult BundleScan::Finish() {
    while (!Step()) {
    }
    return GetResult();
}

BundleResult BundleScan::GetResult() const {
    return Require(_result, "The result of a scan in progress");
}

float BundleScan::GetProgress() const {
    if (IsDone()) {
        return 1.0f;
    }
    return static_cast<float>(_reader->ContentRead) /
           static_cast<float>(std::max(_reader->ContentSize, 1u));
}

std::optional<BundleResult> BundleScan::Advance() {
    Reader& reader = *_reader;
    if (!reader.IsOpen()) {
        return BundleResult::FileNotFound;
    }
    if (!reader.HasHeader) {
        reader.ReadHeader();
        if (_expectedCrc && _expectedCrc != reader.StatedCrc) {
            return BundleResult::CrcMismatch;
        }
        DoBegin(reader.StatedCrc, reader.ContentSize);
    }
    for (int count = 0; reader.ContentRead < reader.ContentSize; ++count) {
        if (count == BlocksPerStep) {
            return std::nullopt;
        }
        DoBlock(reader.ReadBlock());
    }
    Expect(reader.IsAtEndOfFile());
    if (reader.ActualCrc != reader.StatedCrc) {
        return BundleResult::CrcMismatch;
    }
    DoEnd();
    return BundleResult::Success;
}

/// The target while it is being written. What is left of it goes with this object.
class BundleRecompression::Draft {
public:
    explicit Draft(const std::string& target) : Path(target + ".draft") {}
    ~Draft() { RemoveFile(Path); }

    const std::string Path;
    OutputFile File{Path, OutputFile::Mode::Replace};
};

BundleRecompression::BundleRecompression(const std::string& source, std::string target,
                                         Compression compression, std::optional<std::uint32_t> crc)
    : BundleScan(source, crc), _target(std::move(target)), _compression(compression) {}

BundleRecompression::~BundleRecompression() = default;

void BundleRecompression::DoBegin(std::uint32_t crc, std::uint32_t contentSize) {
    MemoryStream header;
    WriteHeader(header, crc, contentSize);
    _draft = std::make_unique<Draft>(_target);
    _draft->File.Write(header.GetBytes());
}

void BundleRecompression::DoBlock(ByteSpan block) {
    MemoryStream stored;
    WriteBlock(stored, block, _compression);
    _draft->File.Write(stored.GetBytes());
}

void BundleRecompression::DoEnd() {
    RenameFile(_draft->Path, _target);
    _draft.reset();
}

} // namespace Wallkeep::Bundles
