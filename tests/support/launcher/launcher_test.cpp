/*
 * Runs the sample launcher against local servers and lets a test watch it through its analytics
 * events, log lines, reports and downloads. `StartServers` comes before `Launch`, because it
 * writes the server's address into the options that the launcher is started with. Waiting steps
 * frames of zero length, so time passes for the launcher only through `Pass`.
 */
#include "tests/support/launcher/launcher_test.h"

#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "easy_asset/content_packer.h"
#include "platform/analytics/recording_sdk.h"
#include "platform/engine/ui.h"
#include "platform/native/recording_java.h"
#include "tests/support/engine/step_until.h"

namespace Wallkeep {

namespace {

// Files that already exist in the target make the copy throw, as no overwrite option is given; an
// existing folder is fine.
void CopyFolder(const std::string& from, const std::string& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

} // namespace

LauncherTest::Servers::Servers() {
    CopyFolder(PACKED_CONTENT "/served", Root.GetPath());
    Version.emplace("");
}

LauncherTest::LauncherTest()
    : _options{.PackageFolder = LAUNCHER_PACKAGE,
               .DataFolder = _data.GetPath(),
               .ModuleKey = ReadAllText(PACKED_CONTENT "/module.pub")} {}

LauncherTest::~LauncherTest() {
    ResetProcessState();
}

void LauncherTest::StartServers() {
    _servers.emplace();
    _options.ServerUrl = Sample::VersionServer::MakeRequestFormat(_servers->Version->GetUrl());
    _answer.IsRunning = true;
    _answer.Version = "1.0.7";
    _answer.ResourceUrl = _servers->Content.GetUrl();
    _answer.ReportOperationUrl = _servers->Reports.GetUrl();
    Publish();
}

// Changes to `_answer` reach the version server only through this call.
void LauncherTest::Publish() {
    _servers->Version->SetAnswer({.Body = ToJson(_answer).ToString()});
}

// Works on a temporary copy, so `change` may edit or delete files without touching the content
// that other tests share. The copy is gone on return.
void LauncherTest::Repack(FunctionRef<void(const std::string& folder)> change) {
    const TempFolder staged;
    CopyFolder(PACKED_CONTENT "/staged", staged.GetPath());
    change(staged.GetPath());
    EasyAsset::PackContent(staged.GetPath(), _servers->Root.PathOf("Android"));
}

// May be called again to act as a restart: the options, and with them the data folder, stay the
// same, while the log starts empty. The recorders are installed before the launcher starts, so its
// first lines and events are caught.
void LauncherTest::Launch() {
    ResetProcessState();
    _log.clear();
    _recorder.emplace();
    _analytics = &Analytics::RecordingSdk::Install();
    _java = &Native::RecordingJava::Install();
    _scene = &Sample::StartLauncher(_options);
}

void LauncherTest::Pass(float seconds) {
    Engine::FrameLoop::Instance().Step(seconds);
}

void LauncherTest::Await(FunctionRef<bool()> condition) {
    StepUntil(condition, 0.0f);
}

void LauncherTest::AwaitStep(const std::string& step) {
    // Only a new occurrence counts: with one "ok" of this step already there, it waits for the
    // second. A step that came before the call is therefore not enough.
    const auto before = std::ranges::count(GetSteps(), step);
    Await([&] { return std::ranges::count(GetSteps(), step) > before; });
}

void LauncherTest::AwaitHandOver() {
    Await([&] { return HasLogged("module took over"); });
}

std::vector<int> LauncherTest::AwaitReports(std::size_t count) {
    // Waits for at least `count`; the list is read again below, so the result may be longer.
    Await([&] { return _servers->Reports.GetReports().size() >= count; });
    std::vector<int> reasons;
    for (const Json& report : _servers->Reports.GetReports()) {
        reasons.push_back(report.At("Reason").As<int>());
    }
    return reasons;
}

std::vector<std::string> LauncherTest::GetSteps() const {
    std::vector<std::string> steps;
    for (const auto& event : _analytics->GetEvents()) {
        steps.push_back(event.Properties.At("step_id").ToString() +
                        (event.Properties.Find("fail_reason") ? " failed" : " ok"));
    }
    return steps;
}

const std::vector<std::string>& LauncherTest::GetLog() {
    // `Take` empties the recorder, so the lines are gathered in `_log`; otherwise `HasLogged`
    // would miss those that an earlier call had fetched.
    std::ranges::move(_recorder->Take(), std::back_inserter(_log));
    return _log;
}

bool LauncherTest::HasLogged(std::string_view part) {
    return std::ranges::any_of(
        GetLog(), [&](const std::string& line) { return line.find(part) != line.npos; });
}

std::vector<std::string> LauncherTest::TakeDownloads() {
    std::vector<std::string> paths;
    for (const Sample::HttpRequest& request : _servers->Content.TakeRequests()) {
        paths.push_back(request.Path);
    }
    return paths;
}

Engine::SceneObject& LauncherTest::Find(std::string_view path) const {
    // An empty path means the launcher's scene object itself.
    return path.empty() ? *_scene
                        : Require(_scene->GetTransform().Find(path), path).GetSceneObject();
}

std::string LauncherTest::TextOf(std::string_view path) const {
    return Require(Find(path).GetComponent<Engine::Text>(), path).Content;
}

void LauncherTest::Click(std::string_view path) const {
    Require(Find(path).GetComponent<Engine::Button>(), path).Click();
}

} // namespace Wallkeep
