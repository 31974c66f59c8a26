#pragma once
// HTTP GET for a frame loop: get() starts a request and returns a handle at once; poll(), called
// once per frame on the caller's thread, advances every request without waiting. A request's
// answer (or its failure) therefore shows up only after some later poll(), never inside get().
// Only http and https URLs are fetched. Each request has a time-out and a cap on the body; going
// past either ends it with an error. A request whose handle nobody holds any more is dropped.

#include <cstddef>
#include <memory>
#include <string>

namespace eng {

class HttpRequest {
public:
    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Done, with an answer whose status is below 400.
    bool ok() const { return done_ && error_.empty(); }
    // The answer's HTTP status; 0 while running and when no answer came.
    int status() const { return status_; }
    // The answer's body, also for error statuses; empty when no answer came.
    const std::string& body() const { return body_; }
    // Why the request failed ("GET <url>: HTTP 500", a time-out, a refused connection); empty
    // otherwise.
    const std::string& error() const { return error_; }

    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

private:
    friend class HttpClient;

    std::string url_;
    bool done_ = false;
    int status_ = 0;
    std::string body_;
    std::string error_;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Starts a GET of `url` that must end within `timeoutSeconds` (finite, above 0) and whose
    // body may hold at most `maxBodyBytes`. A URL or time-out that cannot be used fails the
    // request on the next poll().
    virtual std::shared_ptr<const HttpRequest> get(const std::string& url, double timeoutSeconds,
                                                   std::size_t maxBodyBytes) = 0;
    // Advances every request without blocking; finished ones become isDone().
    virtual void poll() = 0;
    // Requests started and not yet done.
    virtual std::size_t pending() const = 0;

protected:
    // Reasons for fail(). What is wrong with a request before it is sent; empty when it can go.
    static std::string checkRequest(const std::string& url, double timeoutSeconds);
    static std::string timeoutError(double timeoutSeconds);
    static std::string bodyCapError(std::size_t maxBodyBytes);

    // An answer arrived; a status of 400 or more also sets the error "GET <url>: HTTP <status>".
    static void answer(HttpRequest& request, int status, std::string body);
    // No answer: the error becomes "GET <url>: <reason>".
    static void fail(HttpRequest& request, const std::string& reason);
};

}  // namespace eng
