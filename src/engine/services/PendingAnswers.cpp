/*
 * Queues callbacks with a frame count and a wait in seconds, and runs each once both have run
 * down. poll() splits the queue into due and later entries before calling anything. Both lists
 * keep the posting order.
 */
#include "engine/services/PendingAnswers.h"

#include <algorithm>
#include <utility>

namespace eng {

void PendingAnswers::post(std::function<void()> answer, int frames) {
    waiting_.push_back({std::move(answer), std::max(frames, 1), 0.0});
}

void PendingAnswers::postAfter(double seconds, std::function<void()> answer) {
    waiting_.push_back({std::move(answer), 1, std::max(seconds, 0.0)});
}

void PendingAnswers::poll(double realDelta) {
    // Take the list first: answers may post new ones, which belong to later frames.
    std::vector<Waiting> now = std::move(waiting_);
    waiting_.clear();
    std::vector<std::function<void()>> due;
    std::vector<Waiting> later;
    for (Waiting& w : now) {
        --w.frames;
        w.seconds -= realDelta;
        if (w.frames <= 0 && w.seconds <= 0.0)
            due.push_back(std::move(w.answer));
        else
            later.push_back(std::move(w));
    }
    // Put back before the answers run, so that whatever they post is appended behind these entries
    // instead of being overwritten.
    waiting_ = std::move(later);
    for (auto& answer : due)
        if (answer) answer();
}

}  // namespace eng
