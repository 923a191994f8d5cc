#include "launcher/networking/web_client_manager.h"

#include "platform/engine/world.h"
#include "sample/services/http_server.h"
#include "tests/support/common/common_test.h"
#include "tests/support/engine/step_until.h"

namespace Wallkeep::GameMain {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Sample::HttpResponse Answer(Sample::HttpRequest request) {
    if (request.Path == "/missing") {
        return {.Status = 404, .Body = "No such page"};
    }
    if (request.Path != "/echo") {
        return {.Body = "secret and more", .CutAfter = 6, .Stalls = request.Path == "/stall"};
    }
    return {.Body =
                Format("{0}|{1}|{2}|{3}|{4}", request.Method, request.Headers["content-type"],
                       request.Headers["authorization"], request.Headers["x-extra"], request.Body)};
}

class WebClientManagerTest : public CommonTest {
protected:
    IWebClient::Completion Record() {
        return [this](bool success, const std::string& text) {
            _outcome = success ? text : "failed" + text;
        };
    }

    std::string AwaitOutcome() {
        StepUntil([&] { return _outcome.has_value(); });
        return *std::exchange(_outcome, std::nullopt);
    }

    Sample::HttpServer _server{&Answer};
    const std::string _url = _server.GetUrl();
    IWebClient& _client = WebClientManager::Instance();
    std::optional<std::string> _outcome;
};

TEST_F(WebClientManagerTest, ARequestCarriesWhatItsRecordSays) {
    WebRequest request{.Url = _url + "/echo",
                       .RequestData = "数据",
                       .ContentType = "text/plain",
                       .Headers = {{"X-Extra", "1"}},
                       .AuthorizationScheme = "Bearer"};
    _client.Post(request, Record());
    Engine::World::Instance().UnloadScene();
    EXPECT_EQ(AwaitOutcome(), "POST|text/plain||1|数据");

    request.ContentCharset = "utf-8";
    request.AuthorizationValue = "token";
    _client.Post(request, Record());
    EXPECT_EQ(AwaitOutcome(), "POST|text/plain;charset=utf-8|Bearer token|1|数据");
    _client.Get(request, Record());
    EXPECT_EQ(AwaitOutcome(), "GET||Bearer token|1|");
}

TEST_F(WebClientManagerTest, AnErrorPageIsLoggedButNotTheRestOfAGoodAnswer) {
    _client.Get({.Url = _url + "/missing"}, Record());
    EXPECT_EQ(AwaitOutcome(), "failed");
    _client.Get({.Url = _url + "/cut"}, Record());
    EXPECT_EQ(AwaitOutcome(), "failed");
    EXPECT_THAT(GetWarnings(), ElementsAre(_url + "/missing\nHTTP/1.1 404 Error\nNo such page",
                                           testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(WebClientManagerTest, ACancelledPostFailsInALaterFrame) {
    CancellationTokenSource source;
    source.Cancel();
    _client.Post({.Url = _url + "/stall"}, Record(), source.GetToken());
    EXPECT_FALSE(_outcome);
    EXPECT_EQ(AwaitOutcome(), "failed");
    EXPECT_THAT(GetWarnings(), ElementsAre(_url + "/stall\nRequest aborted\n"));
}

TEST_F(WebClientManagerTest, ACallbacksFailureIsLoggedUnlessTheRequestIsSilent) {
    const auto fail = [this](bool, const std::string&) {
        _outcome = "";
        throw InvalidOperationException("oops");
    };
    _client.Get({.Url = _url + "/missing", .IgnoreException = true}, fail);
    AwaitOutcome();
    EXPECT_THAT(GetLog(), IsEmpty());

    _client.Get({.Url = _url + "/echo"}, fail);
    AwaitOutcome();
    EXPECT_THAT(GetLog(), ElementsAre("InvalidOperationException - oops"));
}

} // namespace
} // namespace Wallkeep::GameMain
