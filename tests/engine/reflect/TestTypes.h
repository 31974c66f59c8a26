#pragma once
// Small classes that describe themselves the way game classes will, shared by the reflect tests.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Protected.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/TypeBuilder.h"

namespace testtypes {

enum class Mode { Single = 0, Duel = 1 };

class Target : public eng::Object {
public:
    int hits = 0;
};

class Launcher : public eng::Object {
public:
    int shots = 0;
    float power = 1.0f;
    std::string label = "basic";
    eng::Ref<Target> aim;
    std::vector<int> history;
    eng::Protected<int> coins = 5;
    Mode mode = Mode::Single;
    double lastMix = 0;

    int Fire() { return ++shots; }
    virtual std::string Kind() const { return "launcher"; }
    void SetPower(float p) { power = p; }
    void Reset() { shots = 0; }
    void Aim(eng::Ref<Target> t) { aim = t; }
    void SetMode(Mode m) { mode = m; }
    double Mix(int a, double b, const std::string& s) {
        return lastMix = a + b + static_cast<double>(s.size());
    }
    void Snap() { throw std::runtime_error("string snapped"); }
    void SnapOddly() { throw 42; }
    static int Twice(int x) { return 2 * x; }
    float Range() const { return power * 10.0f; }
    void SetRange(float r) { power = r / 10.0f; }
};

class Bow : public Launcher {
public:
    std::string Kind() const override { return "bow"; }
    // Hides Launcher's Reset.
    void Reset() { shots = -1; }
    float Draw(float strength, glm::vec3 dir) { return strength * dir.z; }
};

// Not registered: it answers as its nearest registered base, Bow.
class Longbow : public Bow {};

// Not registered and without a registered base: it answers as the root Object.
class Stray : public eng::Object {};

class Abstract : public eng::Object {
public:
    virtual void Hit() = 0;
};

// Plain records: fields and static operations, no object.
struct Record {
    int level = 1;
    std::string name;
    static int Count(const std::vector<int>& xs) { return static_cast<int>(xs.size()); }
};
struct RecordPlus : Record {
    float bonus = 0.5f;
};

void describe(eng::TypeBuilder<Target>& t);
void describe(eng::TypeBuilder<Launcher>& t);
void describe(eng::TypeBuilder<Bow>& t);
void describe(eng::TypeBuilder<Abstract>& t);
void describe(eng::TypeBuilder<Record>& t);
void describe(eng::TypeBuilder<RecordPlus>& t);

// Registers every class above that describes itself.
void registerAll();

}  // namespace testtypes
