#include "network/web_server/http_context.h"

#include "base/text.h"
#include "network/http/web_params.h"

namespace Wallkeep::Network {

namespace {

std::string GetContentType(const HttpRequest& request) {
    return ToLower(request.Headers.Get("Content-Type").value_or(""));
}

bool IsFormPost(const HttpRequest& request) {
    return request.Method == "POST" &&
           GetContentType(request).find("application/x-www-form-urlencoded") != std::string::npos;
}

} // namespace

HttpContext::HttpContext(HttpRequest request, std::string_view body)
    : _request(std::move(request)),
      _requestEncoding(TextEncoding::FromContentType(GetContentType(_request))),
      _requestData(_requestEncoding.Decode(body)) {
    ReadQuery();
    if (IsFormPost(_request)) {
        ReadForm();
    }
}

void HttpContext::SetResponseDataEncoding(TextEncoding encoding) {
    _responseEncoding = std::move(encoding);
}

void HttpContext::WriteResponseData(std::string_view responseData) {
    _response.Body += responseData;
}

void HttpContext::SetResponseStatusCode(int statusCode, std::string statusDescription) {
    _response.StatusCode = statusCode;
    _response.StatusDescription = std::move(statusDescription);
}

HttpResponse HttpContext::MakeResponse() const {
    return {_response.StatusCode, _response.StatusDescription, _response.Headers,
            _responseEncoding.Encode(_response.Body)};
}

void HttpContext::ReadQuery() {
    NameValueCollection query;
    for (const std::string_view piece : Split(_request.Url.GetQuery(), '&')) {
        if (const std::size_t sign = piece.find('='); sign != piece.npos) {
            query.Add(UrlHelper::FormDecode(piece.substr(0, sign)),
                      UrlHelper::FormDecode(piece.substr(sign + 1)));
        } else if (!piece.empty()) {
            // As in "?verbose": a value without a name.
            query.Add("", UrlHelper::FormDecode(piece));
        }
    }
    for (const NameValueCollection::Entry& entry : query) {
        _params.Add(entry.Name, entry.GetValue());
    }
    _rawParams = _params;
}

void HttpContext::ReadForm() {
    for (const auto& [name, value] : WebParams::Parse(_requestData, false)) {
        _params.Set(name, UrlHelper::FormDecode(value));
        _rawParams.Set(name, value);
    }
}

} // namespace Wallkeep::Network
