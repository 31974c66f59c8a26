/*
 * Requests queue up in get() stamped with the fake's current time, and poll() runs settle() on
 * each one and drops those that ended, so an outcome is set only during a poll.
 */
#include "engine/base/FakeHttpClient.h"

#include <algorithm>

namespace eng {

void FakeHttpClient::script(const std::string& url, Answer answer) {
    answers_[url] = std::move(answer);
}

void FakeHttpClient::advance(double seconds) {
    now_ += seconds;
}

std::shared_ptr<const HttpRequest> FakeHttpClient::get(const std::string& url, double timeoutSeconds,
                                                       std::size_t maxBodyBytes) {
    auto request = std::make_shared<HttpRequest>(url);
    requested_.push_back(url);
    // A refusal reason is stored, not applied here, so even a refused request fails at the next
    // poll.
    running_.push_back({request, now_, timeoutSeconds, maxBodyBytes, checkRequest(url, timeoutSeconds)});
    return request;
}

void FakeHttpClient::poll() {
    auto ended = std::remove_if(running_.begin(), running_.end(), [this](Running& r) { return settle(r); });
    running_.erase(ended, running_.end());
}

bool FakeHttpClient::settle(Running& r) {
    // Only this list still holds the request: the caller dropped it, so it ends with no outcome.
    if (r.request.use_count() == 1) return true;
    if (!r.refused.empty()) {
        fail(*r.request, r.refused);
        return true;
    }
    double waited = now_ - r.startedAt;
    auto it = answers_.find(r.request->url());
    // The delay, not the poll's lateness, decides: after advance(10) with a time-out of 3, a delay
    // of 2 still answers, while a delay of 5 times out.
    if (it != answers_.end() && waited >= it->second.delaySeconds && it->second.delaySeconds <= r.timeout) {
        const Answer& a = it->second;
        if (!a.error.empty())
            fail(*r.request, a.error);
        else if (a.body.size() > r.maxBody)
            fail(*r.request, bodyCapError(r.maxBody));
        else
            answer(*r.request, a.status, a.body);
        return true;
    }
    if (waited >= r.timeout) {
        fail(*r.request, timeoutError(r.timeout));
        return true;
    }
    return false;
}

}  // namespace eng
