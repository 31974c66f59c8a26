// A steady frame must not allocate: the per-frame walks reuse their storage. Every allocation
// of this test program is counted while counting is switched on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scene/Routine.h"
#include "engine/scene/ScriptedInput.h"

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

// GCC takes the malloc and free inside these replacements for a mismatched pair once inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

class Busy : public eng::Component {
public:
    int calls = 0;

protected:
    void onUpdate() override { ++calls; }
    void onFixedUpdate() override { ++calls; }
    void onLateUpdate() override { ++calls; }
};

eng::Routine ticking(int& n) {
    for (;;) {
        co_await eng::NextFrame{};
        co_await eng::WaitForSeconds(0.05f);
        co_await eng::WaitForEndOfFrame{};
        co_await eng::WaitUntil([&] { return ++n > 0; });
        ++n;
    }
}

class FrameAllocation : public scene_test::SceneTest {};

TEST_F(FrameAllocation, ASteadyFrameAllocatesNothing) {
    eng::ScriptedInput script;
    engine.input().setSource(&script);
    int resumes = 0;
    std::vector<Busy*> running;
    for (int i = 0; i < 200; ++i) {
        auto& o = eng::GameObject::Create("Busy");
        o.AddComponent<Busy>();
        auto& b = o.AddComponent<Busy>();
        if (i % 10 == 0) {
            b.StartCoroutine(ticking(resumes));
            running.push_back(&b);
        }
    }
    script.touchBegin(0, {1, 1});
    frames(10);  // warm up: starts, first growth of every list

    counting = true;
    frames(30);
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(resumes, 0);
    EXPECT_EQ(engine.input().touchCount(), 1);

    // The counter itself works: making an object allocates.
    counting = true;
    eng::GameObject::Create("Extra");
    counting = false;
    EXPECT_GT(allocations, 0);

    for (Busy* b : running)
        b->StopAllCoroutines();  // their counter lives in this test
    engine.input().setSource(nullptr);
}

}  // namespace
