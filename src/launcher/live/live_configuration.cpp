#include "launcher/live/live_configuration.h"

#include "base/checks.h"
#include "base/json.h"
#include "platform/engine/folders.h"

namespace Wallkeep::GameMain {

namespace {

template <class Record>
std::shared_ptr<Record> ReadLocal(std::string_view name) {
    return FromJson<std::shared_ptr<Record>>(ReadLiveText(name), {.IgnoreCase = true});
}

} // namespace

std::string ReadLiveText(std::string_view name) {
    const std::string path = "Live/" + std::string(name);
    const auto text = Engine::FindResourceText(path);
    return Require(text, "The built-in resource " + path);
}

DefaultLiveConfiguration::DefaultLiveConfiguration()
    : _liveConfig(ReadLocal<LiveConfig>("LiveConfig")),
      _clientConfig(ReadLocal<ClientConfig>("ClientConfig")),
      _tdConfig(ReadLocal<TDConfig>("TDConfig")) {}

} // namespace Wallkeep::GameMain
