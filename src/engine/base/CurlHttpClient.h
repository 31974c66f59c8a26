#pragma once
// The real HTTP client, over libcurl's multi interface: every request is a non-blocking transfer
// that poll() advances. Redirects are followed (at most 5, http and https only). Name lookups run
// in libcurl's own resolver, so poll() does not wait for them either.

#include <memory>

#include "engine/base/Http.h"

namespace eng {

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    // Requests still running end with an error.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<const HttpRequest> get(const std::string& url, double timeoutSeconds,
                                           std::size_t maxBodyBytes) override;
    void poll() override;
    std::size_t pending() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
