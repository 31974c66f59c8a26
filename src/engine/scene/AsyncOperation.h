#pragma once
// Progress of work that completes over several frames (an asynchronous scene load). A routine
// can wait for it with co_await; others poll isDone().

#include <string>

namespace eng {

class AsyncOperation {
public:
    // 0 to 1; 1 once done successfully.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Done, but the work failed; error() says why.
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // Producer side.
    void setProgress(float p) { progress_ = p < 0 ? 0 : p > 1 ? 1 : p; }
    void complete() {
        progress_ = 1;
        done_ = true;
    }
    void fail(std::string error) {
        error_ = error.empty() ? "failed" : std::move(error);
        done_ = true;
    }

private:
    float progress_ = 0;
    bool done_ = false;
    std::string error_;
};

}  // namespace eng
