#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "base/temp_folder.h"
#include "network/http/file_downloader.h"
#include "network/http/host_port.h"
#include "network/http/http_client.h"
#include "network/http/web_client.h"
#include "network/http/web_params.h"
#include "network/json_rpc/json_rpc_client.h"
#include "network/json_rpc/json_rpc_server.h"
#include "sample/services/content_server.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/network/network_test.h"
#include "tests/support/network/raw_socket.h"

namespace Wallkeep::Network {
namespace {

using Sample::ContentFault;
using testing::ElementsAre;

TEST(WebParams, MakesAndParsesForms) {
    const SortedParams params{{"B", "x y~!"}, {"a", "1/2+"}};
    EXPECT_EQ(WebParams::Make(params, true), "a=1%2F2%2B&B=x+y%7E!");
    EXPECT_EQ(WebParams::Make(params, false), "a=1/2+&B=x y~!");
    EXPECT_EQ(WebParams::Parse(WebParams::Make(params, true), true), params);
    EXPECT_EQ(WebParams::Parse(" a = 0 &b=2=3&&c&a=%4%zz%4", true),
              (SortedParams{{"a", "%4%zz%4"}, {"b", "2"}}));
    EXPECT_EQ(UrlHelper::UrlEncode("a /~中", CaseOption::Lower), "a%20%2f~%e4%b8%ad");

    NameValueCollection collection;
    collection.Add("k", "1");
    collection.Add("K", "2");
    collection.Add("x", "3");
    const auto notX = [](const std::string& name, const std::string&) { return name != "x"; };
    EXPECT_EQ(NameValueCollectionExtensions::ToSortedDictionary(collection, notX),
              (SortedParams{{"k", "1,2"}}));
}

TEST(HostPort, SplitsAtTheLastColonAndUnmapsOnlyMappedAddresses) {
    EXPECT_EQ(HostPort::Parse("::1:80"), (HostPort::Parsed{"::1", 80}));
    for (const char* text : {"", ":80", "server", "h:x"}) {
        EXPECT_EQ(HostPort::Parse(text), std::nullopt) << text;
    }
    EXPECT_EQ(HostPort::Make(IPEndPoint{IPAddress::Parse("::1"), 80}), "::1:80");
    EXPECT_EQ(HostPort::Make(IPEndPoint{IPAddress::Parse("::ffff:127.0.0.1"), 80}), "127.0.0.1:80");
}

struct HttpTest : NetworkTest {
    HttpTest() { WriteFileAtomically(Folder.PathOf("file"), AsBytes(Text)); }

    WebCallback Note() {
        return [this](bool success, const std::string& result) {
            Outcomes.push_back(Format("{0} {1}", success, result.size()));
        };
    }

    std::string TakeOutcome() {
        PumpUntil([&] { return !Outcomes.empty(); });
        EXPECT_EQ(Outcomes.size(), 1u);
        return std::exchange(Outcomes, {}).front();
    }

    const std::string Text = std::string(20000, 'x');
    TempFolder Folder;
    Sample::ContentServer Content{Folder.GetPath()};
    const std::string FileUrl = Content.GetUrl() + "/file";
    const std::string MissingUrl = Content.GetUrl() + "/missing";
    std::vector<std::string> Outcomes;
};

TEST_F(HttpTest, GetFailsOnAnErrorStatusAndPostDoesNot) {
    WebClient::Get({.Url = FileUrl, .AuthorizationScheme = "Bearer", .AuthorizationValue = "t"},
                   Note());
    EXPECT_EQ(TakeOutcome(), "True 20000");
    EXPECT_EQ(Content.TakeRequests().at(0).Headers.at("authorization"), "Bearer t");

    WebClient::Post({.Url = MissingUrl, .RequestData = "hi"}, Note());
    EXPECT_EQ(TakeOutcome(), "True 10");
    EXPECT_EQ(Content.TakeRequests().at(0).Headers.at("content-type"), "text/plain; charset=utf-8");

    const Task<std::string> page = HttpClientExtensions::GetStringAsync({}, MissingUrl);
    PumpUntil([&] { return page.IsCompleted(); });
    EXPECT_EQ(page.GetResult(), "Not found.");

    WebClient::Get({.Url = MissingUrl}, Note());
    EXPECT_EQ(TakeOutcome(), "False 0");
    EXPECT_EQ(GetErrors().at(0), "WebClient.Get failed: " + MissingUrl);
}

TEST_F(HttpTest, DecodesAnAnswerByItsCharsetUnlessAskedForBytes) {
    RawSocket listener = RawSocket::ListenTcp();
    const auto fetch = [&](auto get, std::string_view contentType, std::string_view body) {
        get({.Url = Format("http://127.0.0.1:{0}/", listener.GetPort()), .Headers = {{"Bare", ""}}},
            [this](bool, const std::string& text) { Outcomes.push_back(text); });
        RawSocket peer = listener.Accept();
        EXPECT_THAT(peer.ReadUntil("\r\n\r\n"), testing::HasSubstr("\r\nBare:\r\n"));
        peer.Write(AsBytes(Format("HTTP/1.0 200 OK\r\nContent-Type: {0}\r\n\r\n", contentType)));
        peer.Write(AsBytes(body));
        peer.EndWriting();
        return TakeOutcome();
    };
    EXPECT_EQ(fetch(&WebClient::Get, "text/plain; Charset=\"GBK\"", "\xD6\xD0"), "中");
    EXPECT_EQ(fetch(&WebClient::Get, "text/plain", "\uFEFF中"), "中");
    EXPECT_EQ(fetch(&WebClient::GetByGetByteArray, "text/plain; charset=gbk", "中"), "中");
}

TEST_F(HttpTest, RefusesInjectedHeadersAndOtherSchemes) {
    WebClient::Get({.Url = FileUrl, .Headers = {{"A", "b\r\nC: d"}}}, Note());
    EXPECT_THAT(std::exchange(Outcomes, {}), ElementsAre("False 0"));
    WebClient::Get({.Url = "file://localhost" + Folder.PathOf("file"), .IgnoreException = true},
                   Note());
    EXPECT_EQ(TakeOutcome(), "False 0");
    EXPECT_EQ(GetErrors().size(), 1u);
}

TEST_F(HttpTest, ATimeOutFailsQuietlyAndACancelledPostNeverAnswers) {
    auto& clock = ManualClock::Install();
    Content.AddFault("/file", ContentFault::Stall, 2);
    CancellationTokenSource source;
    WebClient::Post({.Url = FileUrl, .Timeout = 5}, Note(), source.GetToken());
    WebClient::Get({.Url = FileUrl, .Timeout = 5}, Note());
    source.Cancel();
    clock.Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(TakeOutcome(), "False 0");
    EXPECT_THAT(GetErrors(), ElementsAre());
}

struct FileDownloaderTest : HttpTest {
    FileDownloaderTest() {
        WriteFileAtomically(Target, AsBytes("old"));
        Downloader.OnDownloadSuccess += [this](IFileDownloader&) { Outcomes.push_back("success"); };
        Downloader.OnDownloadFail += [this](IFileDownloader&) { Outcomes.push_back("fail"); };
    }

    const std::string Target = Folder.PathOf("target");
    FileDownloader Downloader;
};

TEST_F(FileDownloaderTest, AFailureRemovesOnlyAFileThatItOpened) {
    for (const std::string& url : {MissingUrl, std::string()}) {
        Downloader.Start(url, Target);
        EXPECT_EQ(TakeOutcome(), "fail");
        EXPECT_EQ(ReadAllText(Target), "old");
    }
    Content.AddFault("/file", ContentFault::Truncate);
    Downloader.Start(FileUrl, Target);
    EXPECT_EQ(TakeOutcome(), "fail");
    EXPECT_FALSE(std::filesystem::exists(Target));
}

TEST_F(FileDownloaderTest, AStoppedDownloadKeepsItsBytesAndLeavesTheNextAlone) {
    Content.AddFault("/file", ContentFault::Stall);
    EXPECT_TRUE(Downloader.Start(FileUrl, Target));
    EXPECT_FALSE(Downloader.Start(MissingUrl, Target));
    PumpUntil([&] { return Downloader.GetDownloadedSize() == 10000; });
    EXPECT_EQ(Downloader.GetDownloadedPercent(), 50);
    Downloader.Stop();
    EXPECT_EQ(ReadAllText(Target).size(), 10000u);

    EXPECT_TRUE(Downloader.Start(FileUrl, Target));
    EXPECT_EQ(TakeOutcome(), "success");
    EXPECT_EQ(Downloader.GetDownloadedSize(), 20000);
    EXPECT_EQ(ReadAllText(Target), Text);
}

TEST_F(FileDownloaderTest, RoundsItsPercentToEvenAndDoesWithoutALength) {
    RawSocket listener = RawSocket::ListenTcp();
    const std::string url = Format("http://127.0.0.1:{0}/", listener.GetPort());
    const auto answer = [&](std::string_view head) {
        EXPECT_TRUE(Downloader.Start(url, Target));
        RawSocket peer = listener.Accept();
        peer.ReadUntil("\r\n\r\n");
        peer.Write(AsBytes(head));
        return peer;
    };
    const auto send = [&](RawSocket& peer, std::size_t count) {
        const std::int64_t expected =
            Downloader.GetDownloadedSize() + static_cast<std::int64_t>(count);
        peer.Write(AsBytes(std::string(count, 'y')));
        PumpUntil([&] { return Downloader.GetDownloadedSize() == expected; });
        return Downloader.GetDownloadedPercent();
    };

    RawSocket declared =
        answer("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 200\r\n\r\n");
    EXPECT_EQ(send(declared, 1), 0);
    EXPECT_EQ(Downloader.GetTotalSize(), 200);
    EXPECT_EQ(send(declared, 2), 2);
    EXPECT_EQ(send(declared, 197), 100);
    EXPECT_EQ(TakeOutcome(), "success");

    RawSocket unknown = answer("HTTP/1.0 200 OK\r\n\r\n");
    EXPECT_EQ(send(unknown, 300), 0);
    unknown.EndWriting();
    EXPECT_EQ(TakeOutcome(), "success");
    EXPECT_EQ(Downloader.GetTotalSize(), 0);
    EXPECT_EQ(ReadAllText(Target), std::string(300, 'y'));
}

TEST_F(HttpTest, AJsonRpcServerAnswersEveryRequest) {
    JsonRpcServer server("2.0");
    server.RegisterMethodHandler("echo",
                                 [](JsonRpcContext& call) { call.SetResultResponse(call.Args); });
    server.RegisterMethodHandler("once",
                                 [&](JsonRpcContext&) { server.UnregisterMethodHandler("once"); });
    server.RegisterMethodHandler("fail", [](JsonRpcContext&) { throw Exception("no"); });
    EXPECT_THROW(server.RegisterMethodHandler("echo", {}), ArgumentException);

    const char* parseError = R"({"error":{"code":-32700,"message":"Parse error"},"jsonrpc":"2.0"})";
    const std::pair<const char*, const char*> cases[] = {
        {R"({"method":"echo","params":[2],"id":1})", R"({"result":[2],"id":1,"jsonrpc":"2.0"})"},
        {R"({"method":"once"})", R"({"result":null,"id":null,"jsonrpc":"2.0"})"},
        {R"({"method":"once","id":"a"})",
         R"({"error":{"code":-32601,"message":"Method not found"},"id":"a","jsonrpc":"2.0"})"},
        {R"({"method":"fail","id":1})", parseError},
        {"{}", parseError},
        {"garbage", parseError},
    };
    for (const auto& [request, response] : cases) {
        EXPECT_EQ(Json::Parse(server.Call(request)).ToString(), response);
    }
}

TEST_F(HttpTest, AJsonRpcClientReportsEveryAnswerOnce) {
    const auto call = [&](const std::string& url) {
        JsonRpcClient(url, "2.0")
            .Call(
                1, "add", Json::Array({2, 3}),
                [&](const Json& result) { Outcomes.push_back(result.ToString()); },
                [&](int code, std::string_view text) {
                    Outcomes.push_back(Format("{0} {1}", code, text));
                });
        return TakeOutcome();
    };
    const std::pair<const char*, const char*> cases[] = {
        {R"({"result":null})", "null"},
        {R"({"result":5,"error":{"code":7,"message":"Mine"}})", "7 Mine"},
        {R"({"error":{"code":7}})", "7 "},
        {"{}", "-32700 Parse error"},
        {"<html>", "-32700 Parse error"},
    };
    for (const auto& [answer, outcome] : cases) {
        WriteFileAtomically(Folder.PathOf("file"), AsBytes(answer));
        EXPECT_EQ(call(FileUrl), outcome);
    }
    EXPECT_EQ(Content.TakeRequests().at(0).Body,
              R"({"method":"add","params":[2,3],"id":1,"jsonrpc":"2.0"})");
    Content.AddFault("/file", ContentFault::Truncate);
    EXPECT_EQ(call(FileUrl), "-32603 Internal error");
}

} // namespace
} // namespace Wallkeep::Network
