/*
 * Downloads a bundle of 4, 32 or 128 MiB from a local server and reports the throughput and the
 * largest growth of the heap. The server runs in a forked child, which sends its URL over a socket
 * pair and lives until the parent closes its end.
 */
#include <malloc.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <benchmark/benchmark.h>

#include "base/exception.h"
#include "base/files.h"
#include "base/temp_folder.h"
#include "easy_asset/web_requesters.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/download_manager.h"
#include "sample/services/content_server.h"

namespace Wallkeep::EasyAsset {
namespace {

/// A content server in a process of its own, so that its memory does not count.
class SeparateServer {
public:
    explicit SeparateServer(const std::string& folder) {
        int line[2];
        // SOCK_SEQPACKET keeps message boundaries, so a single recv gets the whole URL.
        if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, line) != 0 || (_child = fork()) < 0) {
            throw IOException("The server's process could not be started.");
        }
        char url[64] = {};
        if (_child == 0) {
            // If the child kept its copy of the parent's end, its recv would never see the
            // hang-up.
            close(line[0]);
            const Sample::ContentServer server(folder);
            send(line[1], server.GetUrl().data(), server.GetUrl().size(), 0);
            // Returns when the parent hangs up.
            recv(line[1], url, 1, 0);
            // Leaves without returning into the benchmark and without running the exit handlers
            // inherited from the parent.
            _exit(0);
        }
        close(line[1]);
        _line = line[0];
        // Blocks until the server is up and has sent its URL. The byte held back keeps the text
        // zero-terminated.
        recv(_line, url, sizeof(url) - 1, 0);
        Url = url;
    }

    ~SeparateServer() {
        // Must come before waitpid: the child exits only on the hang-up, so waiting first would
        // block forever.
        close(_line);
        waitpid(_child, nullptr, 0);
    }

    std::string Url;

private:
    pid_t _child = 0;
    int _line = -1;
};

double GetHeapSize() {
    // The second term adds the large blocks that malloc maps separately, which the first leaves
    // out.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

BundleInfo WriteBundle(const std::string& path, std::size_t size) {
    const Bytes content(size);
    const Bytes file = EncodeBundleFile(content, Bundles::Compression::None);
    WriteFileAtomically(path, file);
    // The checksum covers the plain content, while the size is that of the encoded file.
    return {.Cache = std::make_shared<BundleCache>(),
            .BundleName = "bundle",
            .FileHash = "0",
            .EngineCRC = Bundles::ComputeCrc(content),
            .FileSize = std::ssize(file)};
}

/// "heap" is the most that a download holds between two updates; it must not follow the size.
void DownloadMegabytes(benchmark::State& state) {
    const TempFolder folder;
    // Declared after the folder, so the server is gone before the folder it serves.
    const SeparateServer server(folder.GetPath());
    BundleInfo bundle = WriteBundle(folder.PathOf("bundle"), state.range(0) << 20);
    bundle.RemoteURL = server.Url + "/bundle";

    DownloadManager downloads(&WebRequesterFactory::Create);
    // Taken once the bundle is written and its buffers are freed, so the peak is growth during the
    // downloads alone.
    const double heapAtRest = GetHeapSize();
    double peak = 0.0;
    for (auto _ : state) {
        bundle.Cache->Initialize({folder.PathOf("cache"), "data", "info"});
        const auto downloader = downloads.Download(bundle, {});
        while (!downloader->IsDone()) {
            downloads.Update();
            peak = std::max(peak, GetHeapSize() - heapAtRest);
        }
        if (!downloader->IsSuccess()) {
            state.SkipWithError(downloader->GetLastError().c_str());
            break;
        }
    }
    state.counters["heap"] = peak;
    state.SetBytesProcessed(state.iterations() * bundle.FileSize);
}
BENCHMARK(DownloadMegabytes)->Arg(4)->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Wallkeep::EasyAsset
