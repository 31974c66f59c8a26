#pragma once
// A table row for the effect tests: build the effect on a switched-off object, switch it on,
// then run frames and compare what the row reads.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"

namespace ui_test {

using Values = std::vector<float>;
using Reader = std::function<Values()>;

inline Values xyz(glm::vec3 v) { return {v.x, v.y, v.z}; }

struct EffectStep {
    int frames;
    Values expect;
    std::function<void()> before = nullptr;  // done before the frames
};

struct EffectCase {
    std::string name;
    std::function<Reader(eng::GameObject&)> build;
    std::vector<EffectStep> steps;
    float frameTime = 0.25f;
    float tolerance = 1e-4f;
};

// Runs one row on `o` with `frames(n, dt)` ticking the engine.
template <typename Frames>
void runEffectCase(const EffectCase& c, eng::GameObject& o, Frames frames) {
    SCOPED_TRACE(c.name);
    const Reader read = c.build(o);
    o.SetActive(true);
    int done = 0;
    for (const EffectStep& s : c.steps) {
        if (s.before) s.before();
        frames(s.frames, c.frameTime);
        done += s.frames;
        const Values got = read();
        ASSERT_EQ(got.size(), s.expect.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (std::isnan(s.expect[i])) continue;  // not checked
            EXPECT_NEAR(got[i], s.expect[i], c.tolerance) << "after " << done << " frames, value " << i;
        }
    }
}

}  // namespace ui_test
