#pragma once
// Actions that create objects when their state is entered (or, with actionInStateExit, left),
// then finish:
//
//   PMInstance  {"objs": ["a", "b"], "parents": ["", "UIAnchor"], "variable": ["made"]}
//               each template of `objs` through the template provider, under the object
//               tagged with the same entry of `parents` (one per entry; empty: no parent),
//               stored in the same entry of `variable` when there is one
//   PLInstance  {"poolName": ["fx", "fx"], "objs": ["hit", "dust"], "parent": ["Fx"], "variable": ["v"]}
//               each template of `objs` from the pool of the same entry of `poolName`; entries
//               that have a `parent` entry go under the object with that tag (with their local
//               position, rotation and scale reset) when it is not empty, and are stored in the
//               same entry of `variable`; later entries have no parent and are not stored
//
// Names are machine strings (literals or {"var": name}); variables are object variables, an
// empty name standing for none.

#include <vector>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

namespace game {

// Both create on entry, or on exit with actionInStateExit, and finish on entry.
class InstancingAction : public eng::FsmAction {
public:
    void load(eng::ActionReader& in) override;
    void onEnter() override;
    void onExit() override;

    bool actionInStateExit = false;

protected:
    virtual void loadEntries(eng::ActionReader& in) = 0;
    virtual void create() = 0;
};

class PMInstance : public InstancingAction {
public:
    std::vector<eng::FsmParam> parents;
    std::vector<eng::FsmParam> objs;
    std::vector<int> variable;

private:
    void loadEntries(eng::ActionReader& in) override;
    void create() override;
};

class PLInstance : public InstancingAction {
public:
    std::vector<eng::FsmParam> poolName;
    std::vector<eng::FsmParam> objs;
    std::vector<eng::FsmParam> parent;
    std::vector<int> variable;

private:
    void loadEntries(eng::ActionReader& in) override;
    void create() override;
};

void describe(eng::TypeBuilder<PMInstance>& t);
void describe(eng::TypeBuilder<PLInstance>& t);

}  // namespace game
