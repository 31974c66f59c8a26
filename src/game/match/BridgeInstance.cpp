/*
 * Creates lists of objects for a state machine, from templates or from pools, and stores them in
 * its variables. The shared base decides whether create() runs on entry or on exit, and each
 * action supplies its own loading and creation. The lists are read by position: entry i of one
 * belongs to entry i of the others. A failed entry is logged and the loop goes on with the next.
 */
#include "game/match/BridgeInstance.h"

#include "engine/base/Log.h"
#include "engine/fsm/ActionReader.h"
#include "engine/fsm/StateMachine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/Spawners.h"

namespace game {

namespace {
// A variable list shorter than the objects is allowed, and a negative id stands for no variable;
// in both cases the object is made but not stored.
void store(eng::FsmVariables& vars, const std::vector<int>& variable, std::size_t i, eng::GameObject* made) {
    if (i < variable.size() && variable[i] >= 0) vars.set(variable[i], eng::Value(made));
}

void warn(const eng::StateMachine& m, const std::string& what) {
    eng::log::warning("machine " + m.name() + ": " + what);
}
}  // namespace

void InstancingAction::load(eng::ActionReader& in) {
    actionInStateExit = in.flag("actionInStateExit");
    loadEntries(in);
}

void InstancingAction::onEnter() {
    if (!actionInStateExit) create();
    // Finishes even when creation waits for the exit, so the action does not hold up its state.
    finish();
}

void InstancingAction::onExit() {
    if (actionInStateExit) create();
}

void PMInstance::loadEntries(eng::ActionReader& in) {
    parents = in.paramList("parents", eng::VarType::String);
    objs = in.paramList("objs", eng::VarType::String);
    variable = in.variableList("variable", eng::VarType::Object);
    // create() indexes parents by the position in objs, so the lengths must agree; variable may be
    // shorter.
    if (parents.size() != objs.size())
        in.fail("parents", "needs one entry (empty for none) for each of \"objs\"");
}

void PMInstance::create() {
    TemplateSpawner* spawner = TemplateSpawner::current();
    for (std::size_t i = 0; i < objs.size(); ++i) {
        const std::string& name = objs[i].value(variables()).asString();
        // Tested inside the loop so that each object that could not be made gets its own warning.
        if (!spawner) {
            warn(machine(), "no template provider to create \"" + name + "\"");
            continue;
        }
        eng::GameObject* made = spawner->InstanceTemplate(name, parents[i].value(variables()).asString());
        if (made)
            store(variables(), variable, i, made);
        else
            warn(machine(), "the template \"" + name + "\" could not be created");
    }
}

void PLInstance::loadEntries(eng::ActionReader& in) {
    poolName = in.paramList("poolName", eng::VarType::String);
    objs = in.paramList("objs", eng::VarType::String);
    parent = in.paramList("parent", eng::VarType::String);
    variable = in.variableList("variable", eng::VarType::Object);
    // parent is left out of this check, because a shorter list has a meaning in create().
    if (poolName.size() != objs.size()) in.fail("poolName", "needs one pool for each of \"objs\"");
}

void PLInstance::create() {
    PoolSpawner* pools = PoolSpawner::current();
    for (std::size_t i = 0; i < objs.size(); ++i) {
        const std::string& pool = poolName[i].value(variables()).asString();
        const std::string& name = objs[i].value(variables()).asString();
        if (!pools) {
            warn(machine(), "no object pools to spawn \"" + name + "\" from \"" + pool + "\"");
            continue;
        }
        // With objs "hit", "dust" and parent "Fx", "dust" (i = 1) takes this path: no parent, and
        // no store even if variable has a second entry.
        if (i >= parent.size()) {
            if (!pools->Spawn(pool, name, nullptr))
                warn(machine(), "\"" + name + "\" could not be spawned from \"" + pool + "\"");
            continue;
        }
        const std::string& tag = parent[i].value(variables()).asString();
        eng::GameObject* under = nullptr;
        if (!tag.empty()) {
            under = eng::Engine::exists() ? eng::GameObject::FindWithTag(tag) : nullptr;
            // An unknown tag is not fatal: under stays null and the object is still spawned,
            // without a parent.
            if (!under) warn(machine(), "no object tagged \"" + tag + "\" to spawn \"" + name + "\" under");
        }
        eng::GameObject* spawned = pools->Spawn(pool, name, under ? &under->transform() : nullptr);
        // Skipping the store leaves the variable with its earlier value.
        if (!spawned) {
            warn(machine(), "\"" + name + "\" could not be spawned from \"" + pool + "\"");
            continue;
        }
        // The test is on the tag, not on the parent found, so the reset also happens when the tag
        // matched nothing. With an empty tag the transform stays as Spawn() left it. The rotation
        // is the identity, w first.
        if (!tag.empty()) {
            spawned->transform().setLocalScale({1, 1, 1});
            spawned->transform().setLocalRotation({1, 0, 0, 0});
            spawned->transform().setLocalPosition({0, 0, 0});
        }
        store(variables(), variable, i, spawned);
    }
}

void describe(eng::TypeBuilder<PMInstance>& t) {
    t.name("PMInstance").base<eng::FsmAction>();
}
void describe(eng::TypeBuilder<PLInstance>& t) {
    t.name("PLInstance").base<eng::FsmAction>();
}

}  // namespace game
