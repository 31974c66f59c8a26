#pragma once
// Carries a state machine on a GameObject: the machine starts with the component and is
// updated every frame with the frame's game and real deltas. Machines are found by the name of
// the object that carries them (and, when one object carries several, by the machine's name).

#include <memory>
#include <string>
#include <string_view>

#include "engine/fsm/StateMachine.h"
#include "engine/scene/Component.h"

namespace eng {

class StateMachineComponent : public Component {
public:
    // With graphPath set (a file under the data folder, "fsm/storyboard.json"), the graph is
    // read when the component is created; a bad file is reported and leaves it without machine.
    StateMachineComponent() = default;
    explicit StateMachineComponent(std::shared_ptr<const FsmGraph> graph) : graph_(std::move(graph)) {}

    std::string graphPath;

    // Null until the component has been created with a graph.
    StateMachine* machine() const { return machine_.get(); }

    // The machine on the active object of that name; with machineName, the one of that name
    // among several. Null when there is none (or no engine).
    static StateMachine* find(std::string_view objectName, std::string_view machineName = {});
    // Sends an event to the machine found so; false when there is none.
    static bool sendEvent(std::string_view objectName, std::string_view event);

    // Operations by name (messages, buttons): the machine's own calls, doing nothing without one.
    void SendEvent(const std::string& event);
    std::string ActiveStateName() const;
    bool ReturnToPrevious();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    std::shared_ptr<const FsmGraph> graph_;
    std::unique_ptr<StateMachine> machine_;
};

void describe(TypeBuilder<StateMachineComponent>& t);

}  // namespace eng
