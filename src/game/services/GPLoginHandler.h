#pragma once
// One sign-in attempt, on its own object "loginHandler" that survives scene changes. It reports
// once, on a later frame than Login(): true when the player is or becomes signed in, false when
// the service says no, when there is no games service, or when no answer came within
// ttlTimeOut seconds of real time (an answer after that reports nothing). The object is
// destroyed once it has reported.

#include <functional>

#include "engine/scene/Component.h"

namespace game {

class GPLoginHandler : public eng::Component {
public:
    static constexpr const char* kObjectName = "loginHandler";

    // A new attempt on a new object; Login() starts it.
    static GPLoginHandler& NewGPLoginHandler(std::function<void(bool)> loginRecieve);

    // Runs the attempt; a second call does nothing.
    void Login();

    std::function<void(bool)> loginRecieve;
    float ttlTimeOut = 7.0f;
    // Real time: a sign-in asked for from a paused game must still time out.
    float elapsed = 0;

protected:
    void onUpdate() override;

private:
    void OnAnswer(bool success);
    void Report(bool success);

    enum class Stage { idle, reportDue, waiting, reported };
    Stage stage_ = Stage::idle;
    bool due_ = false;  // the result to report at the next update
};

void describe(eng::TypeBuilder<GPLoginHandler>& t);

}  // namespace game
