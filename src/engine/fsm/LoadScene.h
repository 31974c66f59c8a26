#pragma once
// Loads a scene asynchronously and waits for it: once the scene is in, the action finishes and
// sends its event, if it has one. A load that cannot start or fails is logged and sends
// failEvent, if given; the action does not finish then, so "FINISHED" never reports a load
// that did not happen. The machine must be on an object that survives the load to hear of it.

#include <memory>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

namespace eng {

class AsyncOperation;

class LoadScene : public FsmAction {
public:
    void load(ActionReader& in) override;
    void onEnter() override;
    void onUpdate(float gameDt, float realDt) override;
    void onExit() override { loading_.reset(); }

private:
    void poll();
    void failed(const std::string& why);

    FsmParam scene_;
    int event_ = -1;
    int failEvent_ = -1;
    std::shared_ptr<AsyncOperation> loading_;
};

void describe(TypeBuilder<LoadScene>& t);

}  // namespace eng
