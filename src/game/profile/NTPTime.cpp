#include "game/profile/NTPTime.h"

#include <utility>

#include "engine/base/Config.h"
#include "engine/base/CurlHttpClient.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "game/profile/NTPTimeAnswer.h"

namespace game {

// Counts a query as running for as long as its routine lives, also when the routine is stopped
// with its component: then it ends unanswered and isReady must not stay false for ever.
class NTPTime::Running {
public:
    explicit Running(NTPTime& owner) : owner_(owner) {
        ++owner_.running_;
        owner_.isReady = false;
    }
    ~Running() { end(); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    void end() {
        if (std::exchange(ended_, true)) return;
        owner_.isReady = --owner_.running_ == 0;
    }

private:
    NTPTime& owner_;
    bool ended_ = false;
};

void NTPTime::onCreate() {
    if (!instance_) instance_ = this;
    if (!address.empty()) return;
    try {
        address = eng::Config::shared().getString(kAddressSetting);
    } catch (const eng::DataError& e) {
        eng::log::error(std::string("NTPTime: no time service address: ") + e.what());
    }
    if (address.empty())
        eng::log::warning(std::string("NTPTime: no time service configured at ") + kAddressSetting +
                          "; time queries will fail");
}

void NTPTime::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

eng::HttpClient& NTPTime::client() {
    if (client_) return *client_;
    if (!ownClient_) ownClient_ = std::make_unique<eng::CurlHttpClient>();
    return *ownClient_;
}

void NTPTime::onUpdate() {
    // Once a frame, before the routines look at their requests.
    if (running_ > 0) client().poll();
}

void NTPTime::GetWWWTime(TimeReceive timeRecieve) {
    StartCoroutine(Query(std::move(timeRecieve)));
}

eng::Routine NTPTime::Query(TimeReceive timeRecieve) {
    Running running(*this);
    auto request = client().get(address, timeOut, maxAnswerBytes);
    // Real time: a paused game (time scale 0) must not hold the query open for ever.
    double timer = 0;
    bool failed = false;
    for (;;) {
        co_await eng::NextFrame{};
        if (request->isDone()) break;
        timer += eng::Engine::current().time().unscaledDeltaTime();
        if (timer > timeOut) {
            failed = true;
            break;
        }
    }

    std::string why;
    eng::DateTime found;
    if (failed) {
        why = "GET " + request->url() + ": no answer within " + eng::format::number(timeOut, "0.###") + " s";
    } else if (!request->ok()) {
        why = request->error();
    } else if (auto time = ReadTimeAnswer(request->body())) {
        found = time.value().ToLocalTime();
    } else {
        why = "GET " + request->url() + ": " + time.error();
    }
    request.reset();  // an abandoned request is dropped by the client
    running.end();
    if (!why.empty()) eng::log::warning("NTPTime: " + why + "; using the device clock");
    if (timeRecieve) timeRecieve(why.empty(), why.empty() ? found : eng::DateTime::Now());
}

void describe(eng::TypeBuilder<NTPTime>& t) {
    t.name("NTPTime");
    t.field("isReady", &NTPTime::isReady).notStored();
    t.field("timeOut", &NTPTime::timeOut);
    t.field("address", &NTPTime::address);
}

}  // namespace game
