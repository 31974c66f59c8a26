#pragma once
// A scriptable HTTP client for tests: the test says what each URL answers, and the answers are
// delivered by a later poll(), as the real client's are. Time is the fake's own: advance() moves
// it, and delays and time-outs count in it. A URL without a scripted answer never answers, so
// its requests end by their time-out.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Http.h"

namespace eng {

class FakeHttpClient final : public HttpClient {
public:
    struct Answer {
        int status = 200;
        std::string body;
        // When set, the request fails with this reason instead of answering.
        std::string error;
        // Seconds of the fake's time between the request and its answer.
        double delaySeconds = 0.0;
    };

    // Every request of this URL, earlier ones still running included, gets this answer.
    void script(const std::string& url, Answer answer);
    void advance(double seconds);
    // Every URL asked for, in order.
    const std::vector<std::string>& requested() const { return requested_; }

    std::shared_ptr<const HttpRequest> get(const std::string& url, double timeoutSeconds,
                                           std::size_t maxBodyBytes) override;
    void poll() override;
    std::size_t pending() const override { return running_.size(); }

private:
    struct Running {
        std::shared_ptr<HttpRequest> request;
        double startedAt = 0.0;
        double timeout = 0.0;
        std::size_t maxBody = 0;
        std::string refused;
    };

    // True when the request ended on this poll.
    bool settle(Running& r);

    std::map<std::string, Answer> answers_;
    std::vector<std::string> requested_;
    std::vector<Running> running_;
    double now_ = 0.0;
};

}  // namespace eng
