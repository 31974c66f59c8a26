#pragma once
// The time query of the start scene: one HTTP GET of the time service, waited for frame by
// frame, whose answer (or failure) goes to the asker's callback on the main thread, never
// inside the call that asked.
//
// Every way a query can end calls back once: success with the service's time in local time,
// or failure with the local time now (no answer within timeOut, an error status, a body
// without a readable time, a body larger than maxAnswerBytes). isReady is false while a query
// runs and true once none is running after one has ended. The client is polled once a frame
// while queries run.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Http.h"
#include "engine/scene/Component.h"

namespace game {

class NTPTime : public eng::Component {
public:
    using TimeReceive = std::function<void(bool success, eng::DateTime time)>;

    // Where the service's address is configured (data/config.json).
    static constexpr const char* kAddressSetting = "/timeService/url";

    // The first time query created, until it is destroyed; null when there is none.
    static NTPTime* Instance() { return instance_; }

    bool isReady = false;
    // Seconds of real time a query may take; the HTTP request has the same limit.
    float timeOut = 5.0f;
    // An http or https URL; the configured address when the component is created with none.
    std::string address;
    std::size_t maxAnswerBytes = 64 * 1024;

    // Starts a query; timeRecieve may be empty.
    void GetWWWTime(TimeReceive timeRecieve = {});

    // The client the queries go through; without one, a real client of the component's own.
    // The caller keeps `client` alive while the component uses it.
    void UseClient(eng::HttpClient* client) { client_ = client; }

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    class Running;
    eng::Routine Query(TimeReceive timeRecieve);
    eng::HttpClient& client();

    static inline NTPTime* instance_ = nullptr;
    eng::HttpClient* client_ = nullptr;
    std::unique_ptr<eng::HttpClient> ownClient_;
    int running_ = 0;
};

void describe(eng::TypeBuilder<NTPTime>& t);

}  // namespace game
