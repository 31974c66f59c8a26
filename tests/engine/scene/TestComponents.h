#pragma once
// Registered components for the message, scene-file and template tests: Gear holds a field of
// every kind the files can write, Listener and Echo receive messages and write what they hear
// into one journal.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Protected.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace scene_test {

enum class Mode { Idle = 0, Aiming = 1, Flying = 2 };

// What the receivers heard, and the hooks of Gear, in order.
std::vector<std::string>& journal();

class Gear : public eng::Component {
public:
    bool armed = false;
    int count = 0;
    std::int64_t serial = 0;
    float power = 0;
    double precise = 0;
    std::string label;
    glm::vec2 aim{0};
    glm::vec3 offset{0};
    glm::vec4 tint{0};
    glm::quat spin{1, 0, 0, 0};
    Mode mode = Mode::Idle;
    eng::Protected<int> coins = 0;
    std::vector<float> curve;
    std::vector<std::string> names;
    eng::Value anything;
    eng::Ref<eng::GameObject> target;
    eng::Ref<eng::Transform> anchor;
    eng::Ref<Gear> partner;
    std::vector<eng::Ref<eng::GameObject>> waypoints;
    int hits = 0;  // run-time state, not stored
    // Refuses a negative value, as a property setter may.
    float safety() const { return safety_; }
    void setSafety(float s);
    int total() const { return count + hits; }  // read-only

protected:
    void onCreate() override;
    void onStart() override;

private:
    float safety_ = 0;
};

class Listener : public eng::Component {
public:
    std::string label;
    void Ping();
    void Take(int n);
    void Aim(glm::vec3 v);
    void Greet(const std::string& s);
    void Pair(int a, int b);
    static int Count() { return 0; }
    void Fail();
    int Add(int a, int b) { return a + b; }
    // Turns off the object named `name`: a receiver that changes the tree.
    void TurnOff(const std::string& name);
};

class Echo : public eng::Component {
public:
    void Ping();
};

// Registered neither itself nor through a base: copies refuse it.
class Unlisted : public eng::Component {};

void describe(eng::TypeBuilder<Gear>& t);
void describe(eng::TypeBuilder<Listener>& t);
void describe(eng::TypeBuilder<Echo>& t);

void registerTestComponents();

}  // namespace scene_test
