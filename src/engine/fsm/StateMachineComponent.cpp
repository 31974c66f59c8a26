/*
 * Builds the machine in onCreate, enters its start state in onStart and passes it the frame's
 * times in onUpdate; without a graph there is no machine and these do nothing. The static calls
 * work from outside, going from an object's name through its components to a machine.
 */
#include "engine/fsm/StateMachineComponent.h"

#include "engine/base/Paths.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

StateMachine* StateMachineComponent::find(std::string_view objectName, std::string_view machineName) {
    if (!Engine::exists()) return nullptr;
    GameObject* object = GameObject::Find(objectName);
    if (!object) return nullptr;
    // Components without a machine are skipped. With an empty machineName the first one that has a
    // machine is taken.
    for (StateMachineComponent* c : object->GetComponents<StateMachineComponent>())
        if (c->machine_ && (machineName.empty() || c->machine_->name() == machineName))
            return c->machine_.get();
    return nullptr;
}

bool StateMachineComponent::sendEvent(std::string_view objectName, std::string_view event) {
    StateMachine* m = find(objectName);
    if (!m) return false;
    // The true below means that a machine was found, not that it used the event: one that is
    // undeclared or sent before start() is dropped.
    m->sendEvent(event);
    return true;
}

void StateMachineComponent::onCreate() {
    // A graph given to the constructor wins over graphPath, which is then not read.
    if (!graph_ && !graphPath.empty()) graph_ = FsmGraph::loadFile(paths::dataDir() / graphPath);
    if (graph_) machine_ = std::make_unique<StateMachine>(graph_, &gameObject());
}

void StateMachineComponent::onStart() {
    if (machine_) machine_->start();
}

void StateMachineComponent::onUpdate() {
    if (!machine_) return;
    const Time& time = Engine::current().time();
    machine_->update(time.deltaTime(), time.unscaledDeltaTime());
}

void StateMachineComponent::SendEvent(const std::string& event) {
    if (machine_) machine_->sendEvent(event);
}

std::string StateMachineComponent::ActiveStateName() const {
    return machine_ ? machine_->activeStateName() : std::string();
}

bool StateMachineComponent::ReturnToPrevious() {
    return machine_ && machine_->returnToPrevious();
}

void describe(TypeBuilder<StateMachineComponent>& t) {
    t.name("StateMachineComponent");
    t.field("graphPath", &StateMachineComponent::graphPath);
    t.method("SendEvent", &StateMachineComponent::SendEvent);
    t.method("ActiveStateName", &StateMachineComponent::ActiveStateName);
    t.method("ReturnToPrevious", &StateMachineComponent::ReturnToPrevious);
}

}  // namespace eng
