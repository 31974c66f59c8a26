/*
 * Supplies what an HttpClient implementation needs around the transfer itself: the check before
 * sending, the wording of errors and the two ways a request ends. checkRequest(), timeoutError()
 * and bodyCapError() return reasons that fail() can put behind the URL. answer() and fail() store
 * the outcome and mark the request done.
 */
#include "engine/base/Http.h"

#include <cmath>
#include <cstdio>

namespace eng {

namespace {

// Only `text` is folded, and only for ASCII letters, so `prefix` must be given in lower case.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", s);
    return text;
}

}  // namespace

std::string HttpClient::checkRequest(const std::string& url, double timeoutSeconds) {
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://"))
        return "only http and https URLs can be fetched";
    // NaN compares false with 0.0, so the isfinite test is what refuses it.
    if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0.0)
        return "the time-out must be a positive number of seconds, got " + seconds(timeoutSeconds);
    return {};
}

std::string HttpClient::timeoutError(double timeoutSeconds) {
    return "no answer within the time-out of " + seconds(timeoutSeconds) + " s";
}

std::string HttpClient::bodyCapError(std::size_t maxBodyBytes) {
    return "the answer is larger than the limit of " + std::to_string(maxBodyBytes) + " bytes";
}

void HttpClient::answer(HttpRequest& request, int status, std::string body) {
    request.status_ = status;
    request.body_ = std::move(body);
    if (status >= 400) request.error_ = "GET " + request.url_ + ": HTTP " + std::to_string(status);
    request.done_ = true;
}

void HttpClient::fail(HttpRequest& request, const std::string& reason) {
    request.body_.clear();
    request.error_ = "GET " + request.url_ + ": " + (reason.empty() ? std::string("request failed") : reason);
    request.done_ = true;
}

}  // namespace eng
