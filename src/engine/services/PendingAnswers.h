#pragma once
// The answers of a platform service waiting for their frame. A service never answers inside the
// call that asked: it posts the answer here, and the per-frame poll delivers it on the main
// thread. An answer posted while a poll runs (an answer that asks again) waits for a later poll.

#include <functional>
#include <utility>
#include <vector>

namespace eng {

class PendingAnswers {
public:
    // Delivered by the `frames`-th poll from now (at least the next one).
    void post(std::function<void()> answer, int frames = 1);
    // Delivered by the first poll once `seconds` of real time have passed (never by this frame's).
    void postAfter(double seconds, std::function<void()> answer);
    // One frame: counts down and delivers what is due, in the order it was posted.
    void poll(double realDelta);
    // Calls `done(args...)` on the `frames`-th poll from now, unless `done` is empty.
    template <typename F, typename... Args>
    void replyIn(int frames, F done, Args... args) {
        post(
            [done = std::move(done), ... args = std::move(args)] {
                if (done) done(args...);
            },
            frames);
    }
    template <typename F, typename... Args>
    void reply(F done, Args... args) {
        replyIn(1, std::move(done), std::move(args)...);
    }
    bool empty() const { return waiting_.empty(); }
    void clear() { waiting_.clear(); }

private:
    struct Waiting {
        std::function<void()> answer;
        int frames;
        double seconds;
    };
    std::vector<Waiting> waiting_;
};

}  // namespace eng
