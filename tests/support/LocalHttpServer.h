#pragma once
// A real HTTP server for tests, inside the test process: it listens on 127.0.0.1 at a free port,
// serves on its own threads, and answers each path the way the test asked. Only GET is served;
// an unknown path answers 404.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace support {

struct HttpCall {
    std::string path;
    std::string query;  // the raw text after "?", empty without one
};

struct HttpReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
};

class LocalHttpServer {
public:
    using Handler = std::function<HttpReply(const HttpCall&)>;

    // Throws std::runtime_error when no port can be bound.
    LocalHttpServer();
    // Stops the server; held connections are released first.
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" followed by `pathAndQuery` ("/time?x=1").
    std::string url(const std::string& pathAndQuery) const;

    // Handlers run on the server's threads.
    void on(const std::string& path, Handler handler);

    void answer(const std::string& path, std::string body, int status = 200);
    void answerAfter(const std::string& path, std::chrono::milliseconds delay, std::string body);
    void answer500(const std::string& path);
    // Status 200 with bytes that are not text (NULs, invalid UTF-8); returns the bytes.
    std::string answerGarbage(const std::string& path);
    // Promises a longer body than it sends, then drops the connection.
    void answerTruncated(const std::string& path);
    // Holds the connection without answering until the server stops.
    void neverAnswer(const std::string& path);
    // A body of `bytes` bytes streamed in pieces, announced by Content-Length or sent chunked.
    void answerHuge(const std::string& path, std::size_t bytes, bool announceLength = true);

    // Requests that reached `path` so far.
    int hits(const std::string& path) const;

    // Releases held connections and stops serving; safe to call twice.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace support
