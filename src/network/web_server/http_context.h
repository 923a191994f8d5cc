#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "network/http/text_encoding.h"
#include "network/web_server/http_connection.h"

namespace Wallkeep::Network {

/// One request and its answer, as a handler sees them. It lasts until the handler has finished.
class IHttpContext {
public:
    virtual ~IHttpContext() = default;

    /// The first address of "X-Forwarded-For", or else the peer's. Any client can write that
    /// header, so grant access by `GetRemoteEndPoint`, never by this.
    virtual std::string GetRemoteRealIp() const = 0;
    virtual std::optional<IPEndPoint> GetRemoteEndPoint() const = 0;
    virtual std::optional<IPEndPoint> GetLocalEndPoint() const = 0;

    virtual const std::string& GetRequestMethod() const = 0;
    virtual const Url& GetRequestUrl() const = 0;
    /// The decoded body. Empty when its length was not declared, or when it ended early.
    virtual const std::string& GetRequestData() const = 0;
    /// From the content type's charset; UTF-8 when that is missing or unknown.
    virtual const TextEncoding& GetRequestDataEncoding() const = 0;
    /// The URL's query, and then the fields of a form POST, which replace those of the same name.
    virtual const NameValueCollection& GetRequestQueryParams() const = 0;
    /// The same with the form's values as they were sent. The query's are decoded here too.
    virtual const NameValueCollection& GetRequestRawQueryParams() const = 0;
    virtual const NameValueCollection& GetRequestHeaders() const = 0;

    /// A line break in one of them fails the request.
    virtual NameValueCollection& GetResponseHeaders() = 0;
    virtual const TextEncoding& GetResponseDataEncoding() const = 0;
    /// Holds for the whole body, the texts already written included.
    virtual void SetResponseDataEncoding(TextEncoding encoding) = 0;
    /// Appends to the body. Nothing is sent before the handler has finished.
    virtual void WriteResponseData(std::string_view responseData) = 0;
    virtual void SetResponseStatusCode(int statusCode, std::string statusDescription) = 0;
};

class HttpContext final : public IHttpContext {
public:
    HttpContext(HttpRequest request, std::string_view body);

    std::string GetRemoteRealIp() const override { return _request.GetRemoteRealIp(); }
    std::optional<IPEndPoint> GetRemoteEndPoint() const override { return _request.RemoteEndPoint; }
    std::optional<IPEndPoint> GetLocalEndPoint() const override { return _request.LocalEndPoint; }

    const std::string& GetRequestMethod() const override { return _request.Method; }
    const Url& GetRequestUrl() const override { return _request.Url; }
    const std::string& GetRequestData() const override { return _requestData; }
    const TextEncoding& GetRequestDataEncoding() const override { return _requestEncoding; }
    const NameValueCollection& GetRequestQueryParams() const override { return _params; }
    const NameValueCollection& GetRequestRawQueryParams() const override { return _rawParams; }
    const NameValueCollection& GetRequestHeaders() const override { return _request.Headers; }

    NameValueCollection& GetResponseHeaders() override { return _response.Headers; }
    const TextEncoding& GetResponseDataEncoding() const override { return _responseEncoding; }
    void SetResponseDataEncoding(TextEncoding encoding) override;
    void WriteResponseData(std::string_view responseData) override;
    void SetResponseStatusCode(int statusCode, std::string statusDescription) override;

    /// What the handler has set and written, encoded.
    HttpResponse MakeResponse() const;

private:
    void ReadQuery();
    void ReadForm();

    const HttpRequest _request;
    const TextEncoding _requestEncoding;
    const std::string _requestData;
    NameValueCollection _params;
    NameValueCollection _rawParams;

    /// Its body is not encoded yet.
    HttpResponse _response;
    TextEncoding _responseEncoding;
};

} // namespace Wallkeep::Network
