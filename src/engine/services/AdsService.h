#pragma once
// The rewarded-video ads service as the game sees it: initialise, load one video for an ad unit,
// show it, and hear what happened through events. Events arrive from poll(), on the main
// thread, on a later frame than the call that caused them, each once per occurrence.

#include <functional>
#include <string>

namespace eng {

struct AdsEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> started;
    std::function<void(const std::string& type, double amount)> rewarded;
    std::function<void()> closed;
    std::function<void()> leftApplication;
};

class AdsService {
public:
    virtual ~AdsService() = default;
    // `done` once the service is ready.
    virtual void initialize(std::function<void()> done) = 0;
    // Replaces the handlers; empty ones hear nothing.
    virtual void setEvents(AdsEvents events) = 0;
    // Later `loaded` or `failedToLoad`.
    virtual void loadRewardedVideo(const std::string& adUnit) = 0;
    virtual bool isLoaded() const = 0;
    // Plays the loaded video: opening, started, rewarded when watched far enough, closed. False,
    // and no events, when no video is loaded.
    virtual bool show() = 0;
    // One frame: delivers the events that are due.
    virtual void poll(double realDelta) = 0;
};

}  // namespace eng
