#pragma once
// An achievements subsystem for tests: installed while it lives, it records every advance in
// order, and reports the names it is told are complete as such.

#include <set>
#include <string>
#include <vector>

#include "game/profile/AchievementProgress.h"

namespace match_test {

class AchievementLog : public game::AchievementProgress {
public:
    AchievementLog() { Install(this); }
    ~AchievementLog() override { Install(nullptr); }
    bool IsComplete(const std::string& name) const override { return complete.count(name) != 0; }
    void Advance(const std::string& name, int steps) override {
        for (int i = 0; i < steps; ++i)
            advanced.push_back(name);
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& a : advanced)
            n += a == name ? 1 : 0;
        return n;
    }
    std::vector<std::string> advanced;
    std::set<std::string> complete;
};

}  // namespace match_test
