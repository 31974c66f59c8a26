/*
 * Runs an httplib server on a background thread and answers GET requests from a table of handlers
 * keyed by path. The constructor binds the port, starts the thread and waits for the loop; a
 * request then enters one catch-all route, which counts it, copies the path's handler under the
 * mutex and runs the copy unlocked. The answer functions all end in Impl::set, so a path can get a
 * new answer while the server runs. Handlers that wait sleep on a condition variable, which stop()
 * signals before it stops the server and joins the thread.
 */
#include "support/LocalHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace support {

using RawHandler = std::function<void(const httplib::Request&, httplib::Response&)>;

struct LocalHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> ended{false};
    int port = -1;

    // Guards stopping, handlers and hits, which the test's thread and the server's threads share.
    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    std::map<std::string, RawHandler> handlers;
    std::map<std::string, int> hits;

    void route(const httplib::Request& req, httplib::Response& res) {
        RawHandler handler;
        {
            // Covers only the count and the lookup. Held while the handler runs, it would make
            // other requests queue up, and a handler that calls waitOrStop or waitForStop would
            // lock the same mutex twice.
            std::lock_guard lock(mutex);
            // Counted before the lookup, so a path that gets the 404 is counted too.
            ++hits[req.path];
            auto it = handlers.find(req.path);
            if (it != handlers.end()) handler = it->second;
        }
        if (!handler) {
            res.status = 404;
            res.set_content("no handler for " + req.path, "text/plain");
            return;
        }
        handler(req, res);
    }

    void waitOrStop(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex);
        // Returns at the deadline or on stop, whichever is first. The predicate ignores spurious
        // wake-ups and lets a wait that begins after the stop return at once.
        released.wait_until(lock, deadline, [this] { return stopping; });
    }
    void waitForStop() {
        std::unique_lock lock(mutex);
        released.wait(lock, [this] { return stopping; });
    }

    void set(const std::string& path, RawHandler handler) {
        std::lock_guard lock(mutex);
        handlers[path] = std::move(handler);
    }
};

LocalHttpServer::LocalHttpServer() : impl_(std::make_unique<Impl>()) {
    Impl* impl = impl_.get();
    impl->server.Get(".*",
                     [impl](const httplib::Request& req, httplib::Response& res) { impl->route(req, res); });
    // Binding here, before the thread exists, fixes the port for later readers and leaves nothing
    // to join when it fails.
    impl->port = impl->server.bind_to_any_port("127.0.0.1");
    if (impl->port <= 0) throw std::runtime_error("LocalHttpServer: cannot bind a port on 127.0.0.1");
    impl->thread = std::thread([impl] {
        impl->server.listen_after_bind();
        // Set once listening returns, so the constructor's wait also ends when the loop fails at
        // once.
        impl->ended = true;
    });
    // stop() only works once the server loop runs.
    while (!impl->server.is_running() && !impl->ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The destructor does not run for a constructor that throws, and destroying a joinable
    // std::thread ends the program, so the join has to happen here.
    if (!impl->server.is_running()) {
        impl->thread.join();
        throw std::runtime_error("LocalHttpServer: the server loop did not start");
    }
}

LocalHttpServer::~LocalHttpServer() {
    stop();
}

void LocalHttpServer::stop() {
    {
        std::lock_guard lock(impl_->mutex);
        // Changed under the mutex, so a waiter cannot test the old value and then sleep through
        // the notification.
        impl_->stopping = true;
    }
    impl_->released.notify_all();
    // After the first stop the thread is no longer joinable, so a repeated call, such as the
    // destructor's, skips this.
    if (impl_->thread.joinable()) {
        impl_->server.stop();
        impl_->thread.join();
    }
}

int LocalHttpServer::port() const {
    return impl_->port;
}

std::string LocalHttpServer::url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + pathAndQuery;
}

void LocalHttpServer::on(const std::string& path, Handler handler) {
    impl_->set(path, [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        std::string query;
        // The target keeps the query that req.path lacks: "/time?x=1" has its mark at 5, which
        // leaves "x=1".
        auto mark = req.target.find('?');
        if (mark != std::string::npos) query = req.target.substr(mark + 1);
        HttpReply reply = handler(HttpCall{req.path, query});
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    });
}

void LocalHttpServer::answer(const std::string& path, std::string body, int status) {
    on(path, [body = std::move(body), status](const HttpCall&) { return HttpReply{status, body}; });
}

void LocalHttpServer::answerAfter(const std::string& path, std::chrono::milliseconds delay,
                                  std::string body) {
    Impl* impl = impl_.get();
    impl_->set(path, [impl, delay, body = std::move(body)](const httplib::Request&, httplib::Response& res) {
        // A stop cuts the delay short, and the body is then sent early.
        impl->waitOrStop(std::chrono::steady_clock::now() + delay);
        res.set_content(body, "text/plain");
    });
}

void LocalHttpServer::answer500(const std::string& path) {
    answer(path, "internal error", 500);
}

std::string LocalHttpServer::answerGarbage(const std::string& path) {
    std::string bytes;
    std::uint32_t x = 2463534242u;  // xorshift: the same noise every run
    for (int i = 0; i < 512; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes.push_back(static_cast<char>(x & 0xFF));
    }
    // Forces a NUL and a 0xFF, a byte that UTF-8 does not use, so the body is not text whatever
    // the generator made.
    bytes[0] = '\0';
    bytes[1] = static_cast<char>(0xFF);
    impl_->set(path, [bytes](const httplib::Request&, httplib::Response& res) {
        res.set_content(bytes, "application/octet-stream");
    });
    return bytes;
}

void LocalHttpServer::answerTruncated(const std::string& path) {
    impl_->set(path, [](const httplib::Request&, httplib::Response& res) {
        // Called at offset 0 it writes 10 of the 1000 announced bytes; the next call comes with
        // offset 10 and gives up.
        res.set_content_provider(1000, "text/plain",
                                 [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     if (offset > 0) return false;  // drops the connection
                                     return sink.write("only ten b", 10);
                                 });
    });
}

void LocalHttpServer::neverAnswer(const std::string& path) {
    Impl* impl = impl_.get();
    impl_->set(path, [impl](const httplib::Request&, httplib::Response& res) {
        impl->waitForStop();
        res.status = 503;
    });
}

void LocalHttpServer::answerHuge(const std::string& path, std::size_t bytes, bool announceLength) {
    // Static, so the providers can use it without a capture and after this function has returned.
    static const std::string piece(64 * 1024, 'x');
    impl_->set(path, [bytes, announceLength](const httplib::Request&, httplib::Response& res) {
        if (announceLength) {
            res.set_content_provider(bytes, "application/octet-stream",
                                     [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                         // Here length is what remains: a body of 100000 bytes
                                         // goes out as 65536 and then 34464.
                                         return sink.write(piece.data(), std::min(length, piece.size()));
                                     });
        } else {
            res.set_chunked_content_provider(
                "application/octet-stream", [bytes](std::size_t offset, httplib::DataSink& sink) {
                    // A chunked body has no announced length, so its end must be signalled; with
                    // bytes at 0 that happens on the first call.
                    if (offset >= bytes) {
                        sink.done();
                        return true;
                    }
                    return sink.write(piece.data(), std::min(bytes - offset, piece.size()));
                });
        }
    });
}

int LocalHttpServer::hits(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->hits.find(path);
    return it == impl_->hits.end() ? 0 : it->second;
}

}  // namespace support
