/*
 * Gives every request the same stored answer and records its query. Answer runs on the server's
 * connection threads, so one mutex guards both the answer and the queue against SetAnswer and
 * TakeQueries.
 */
#include "sample/services/version_server.h"

#include <iterator>
#include <utility>

#include "base/callback.h"

namespace Wallkeep::Sample {

VersionServer::VersionServer(std::string clientConfigJson, int port)
    : _answer{.Body = std::move(clientConfigJson)},
      _server(Bind<&VersionServer::Answer>(this), port) {}

std::string VersionServer::MakeRequestFormat(const std::string& url) {
    return url + (url.ends_with('/') ? "" : "/") +
           "version?platform={0}&channel={1}&os={2}&version={3}&package={4}&device={5}";
}

void VersionServer::SetAnswer(HttpResponse answer) {
    const std::lock_guard lock(_mutex);
    _answer = std::move(answer);
}

std::vector<std::string> VersionServer::TakeQueries() {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> taken(std::make_move_iterator(_queries.begin()),
                                   std::make_move_iterator(_queries.end()));
    // Moving leaves hollow strings in the queue, so they go before the lock is released.
    _queries.clear();
    return taken;
}

HttpResponse VersionServer::Answer(const HttpRequest& request) {
    std::string query = request.Query.substr(0, MaxKeptQuerySize);
    const std::lock_guard lock(_mutex);
    // Each call adds one query at most, so equality suffices: at 256 the oldest goes and the size
    // stays 256.
    if (_queries.size() == MaxKeptQueries) {
        _queries.pop_front();
    }
    _queries.push_back(std::move(query));
    return _answer;
}

} // namespace Wallkeep::Sample
