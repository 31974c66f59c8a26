/*
 * Runs HTTP GET requests through one libcurl multi handle without blocking the caller. get()
 * checks a request and either adds it to the running list with its own easy handle or parks it in
 * the refused list. poll() does the rest: it fails the refused ones, drops those nobody holds,
 * lets libcurl move data and settles finished requests through answer() or fail(). libcurl keeps
 * raw pointers into the running entries, so a handle is released before its entry goes away.
 */
#include "engine/base/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <utility>
#include <vector>

namespace eng {

namespace {

// The static local makes curl_global_init run once per process, however many clients exist; it has
// to come before curl_multi_init.
void initCurlOnce() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

}  // namespace

struct CurlHttpClient::Impl {
    struct Transfer {
        std::shared_ptr<HttpRequest> request;
        CURL* easy = nullptr;
        std::string body;
        std::size_t maxBody = 0;
        double timeout = 0.0;
        bool overCap = false;
        char detail[CURL_ERROR_SIZE] = {};
    };

    CURLM* multi = nullptr;
    // A list, because libcurl holds the address of each Transfer (write data, private pointer,
    // error buffer) and list nodes stay put while others come and go.
    std::list<Transfer> running;
    // Requests refused before they started; they fail on the next poll, not inside get().
    std::vector<std::pair<std::shared_ptr<HttpRequest>, std::string>> refused;

    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        std::size_t n = size * count;
        // The body never outgrows maxBody, so this subtraction cannot wrap. With a cap of 10 and 8
        // bytes stored, a chunk of 2 fits and a chunk of 3 is refused.
        if (n > t->maxBody - t->body.size()) {
            t->overCap = true;
            return 0;  // anything but n aborts the transfer
        }
        try {
            t->body.append(data, n);
        } catch (...) {
            // An exception must not travel through libcurl's C code, so a failed append becomes an
            // aborted transfer. overCap stays false, so reason() does not blame the size cap.
            return 0;
        }
        return n;
    }

    std::string start(Transfer& t, const std::string& url) {
        t.easy = curl_easy_init();
        if (!t.easy) return "the HTTP library could not start a transfer";
        // Rounded up because libcurl takes a timeout of 0 as none: 0.0004 s becomes 1 ms. Values
        // too large for a long are capped, since casting them would be undefined.
        double ms = std::ceil(t.timeout * 1000.0);
        long timeoutMs = ms >= static_cast<double>(std::numeric_limits<long>::max())
                             ? std::numeric_limits<long>::max()
                             : static_cast<long>(ms);
        curl_easy_setopt(t.easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(t.easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, timeoutMs);
        // Lets libcurl turn down a body by its announced length; onData still counts the bytes
        // when none is announced. libcurl reads 0 as no limit, so then onData alone holds the cap.
        if (t.maxBody <= static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max()))
            curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBody));
        curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Impl::onData);
        curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, static_cast<void*>(&t));
        curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.detail);
        curl_easy_setopt(t.easy, CURLOPT_PRIVATE, static_cast<void*>(&t));
        curl_easy_setopt(t.easy, CURLOPT_USERAGENT, "WindriseArchery");
        if (curl_multi_add_handle(multi, t.easy) != CURLM_OK) return "the HTTP library refused the transfer";
        return {};
    }

    // Also copes with a Transfer whose handle was never created or never added, which get() relies
    // on when start() fails.
    void release(Transfer& t) {
        if (!t.easy) return;
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }

    std::string reason(const Transfer& t, CURLcode code) const {
        if (code == CURLE_OPERATION_TIMEDOUT) return timeoutError(t.timeout);
        if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && t.overCap))
            return bodyCapError(t.maxBody);
        std::string text = curl_easy_strerror(code);
        if (t.detail[0] != '\0') text += " (" + std::string(t.detail) + ")";
        return text;
    }
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) {
    initCurlOnce();
    impl_->multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Running handles go first, since they must leave the multi handle before it is cleaned up.
    for (auto& t : impl_->running) {
        impl_->release(t);
        fail(*t.request, "the HTTP client was shut down");
    }
    for (auto& [request, why] : impl_->refused)
        fail(*request, why);
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<const HttpRequest> CurlHttpClient::get(const std::string& url, double timeoutSeconds,
                                                       std::size_t maxBodyBytes) {
    auto request = std::make_shared<HttpRequest>(url);
    std::string bad = checkRequest(url, timeoutSeconds);
    if (bad.empty() && !impl_->multi) bad = "the HTTP library could not be started";
    if (!bad.empty()) {
        impl_->refused.emplace_back(request, bad);
        return request;
    }
    auto& t = impl_->running.emplace_back();
    t.request = request;
    t.maxBody = maxBodyBytes;
    t.timeout = timeoutSeconds;
    if (std::string why = impl_->start(t, url); !why.empty()) {
        impl_->release(t);
        impl_->running.pop_back();
        impl_->refused.emplace_back(request, why);
    }
    return request;
}

void CurlHttpClient::poll() {
    auto refused = std::move(impl_->refused);
    impl_->refused.clear();
    for (auto& [request, why] : refused)
        fail(*request, why);

    // Nobody waits for these any more.
    for (auto it = impl_->running.begin(); it != impl_->running.end();) {
        // A count of 1 means only this list still holds the request, so the transfer is cancelled.
        if (it->request.use_count() == 1) {
            impl_->release(*it);
            it = impl_->running.erase(it);
        } else {
            ++it;
        }
    }
    if (impl_->running.empty()) return;

    int stillRunning = 0;
    curl_multi_perform(impl_->multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        void* owner = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
        auto* t = static_cast<Impl::Transfer*>(owner);
        if (!t) continue;
        // Result and status are read before release(), which makes msg and the handle invalid.
        CURLcode code = msg->data.result;
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK)
            answer(*t->request, static_cast<int>(status), std::move(t->body));
        else
            fail(*t->request, impl_->reason(*t, code));
        impl_->release(*t);
        impl_->running.remove_if([t](const Impl::Transfer& x) { return &x == t; });
    }
}

std::size_t CurlHttpClient::pending() const {
    return impl_->running.size() + impl_->refused.size();
}

}  // namespace eng
