/*
 * Implements the test components and describes their members to the reflection layer by name.
 * Gear's hooks and the receivers' messages append to one shared journal, so a test can read the
 * order of calls across components; Listener's Fail throws instead. A test has to call
 * registerTestComponents before it relies on these types being registered.
 */
#include "TestComponents.h"

#include <stdexcept>

namespace scene_test {

// One list for the whole process, made at the first call. It keeps its lines until a test clears
// it, so leftovers would show up in a later comparison.
std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

namespace {
std::string who(const eng::Component& c) {
    return c.gameObject().name();
}
}  // namespace

void Gear::setSafety(float s) {
    // Throws before the assignment, so a refused value leaves the old one in place.
    if (s < 0) throw std::invalid_argument("safety must not be negative");
    safety_ = s;
}

void Gear::onCreate() {
    // Reads partner at the moment of the hook, so the line shows whether references were set
    // before the object woke.
    journal().push_back(who(*this) + ":create partner=" + (partner ? who(*partner) : "none"));
}

void Gear::onStart() {
    journal().push_back(who(*this) + ":start");
}

void Listener::Ping() {
    journal().push_back(label + ":Ping");
}
void Listener::Take(int n) {
    journal().push_back(label + ":Take " + std::to_string(n));
}
void Listener::Aim(glm::vec3 v) {
    journal().push_back(label + ":Aim " + eng::Value(v).toString());
}
void Listener::Greet(const std::string& s) {
    journal().push_back(label + ":Greet " + s);
}
void Listener::Pair(int a, int b) {
    // Logs the sum, so 2 and 3 give "Pair 5".
    journal().push_back(label + ":Pair " + std::to_string(a + b));
}
void Listener::Fail() {
    throw std::runtime_error("the string snapped");
}
void Listener::TurnOff(const std::string& name) {
    journal().push_back(label + ":TurnOff " + name);
    // A name that matches no object changes nothing, but the line above is still logged.
    if (auto* o = eng::GameObject::Find(name)) o->SetActive(false);
}

void Echo::Ping() {
    journal().push_back(who(*this) + ":Echo");
}

void describe(eng::TypeBuilder<Gear>& t) {
    t.name("Gear");
    t.field("armed", &Gear::armed);
    t.field("count", &Gear::count);
    t.field("serial", &Gear::serial);
    t.field("power", &Gear::power);
    t.field("precise", &Gear::precise);
    t.field("label", &Gear::label);
    t.field("aim", &Gear::aim);
    t.field("offset", &Gear::offset);
    t.field("tint", &Gear::tint);
    t.field("spin", &Gear::spin);
    t.field("mode", &Gear::mode);
    t.field("coins", &Gear::coins);
    t.field("curve", &Gear::curve);
    t.field("names", &Gear::names);
    t.field("anything", &Gear::anything);
    t.field("target", &Gear::target);
    t.field("anchor", &Gear::anchor);
    t.field("partner", &Gear::partner);
    t.field("waypoints", &Gear::waypoints);
    // Copies therefore start with the default 0 instead of the source's value.
    t.field("hits", &Gear::hits).notStored();
    // Writes go through setSafety, so a negative value in a file is refused there.
    t.property("safety", &Gear::safety, &Gear::setSafety);
    t.property("total", &Gear::total);
}

void describe(eng::TypeBuilder<Listener>& t) {
    t.name("Listener");  // no base named: registered components default to Component
    t.field("label", &Listener::label);
    t.method("Ping", &Listener::Ping);
    t.method("Take", &Listener::Take);
    t.method("Aim", &Listener::Aim);
    t.method("Greet", &Listener::Greet);
    t.method("Pair", &Listener::Pair);
    t.method("Count", &Listener::Count);
    t.method("Fail", &Listener::Fail);
    t.method("Add", &Listener::Add);
    t.method("TurnOff", &Listener::TurnOff);
}

void describe(eng::TypeBuilder<Echo>& t) {
    t.name("Echo").base<eng::Component>();
    t.method("Ping", &Echo::Ping);
}

void registerTestComponents() {
    // Unlisted stays out of this list because a copy test needs a class that is not registered.
    eng::registerTypes<Gear, Listener, Echo>();
}

}  // namespace scene_test
