#pragma once
// What the profile asks of the achievements: whether one is complete, and to advance one. The
// achievements subsystem implements it and installs itself; until then nothing is installed
// and the profile's achievement steps do nothing.

#include <string>

namespace game {

class AchievementProgress {
public:
    virtual ~AchievementProgress() = default;
    virtual bool IsComplete(const std::string& name) const = 0;
    virtual void Advance(const std::string& name, int steps) = 0;

    // Null while no achievements subsystem is installed.
    static AchievementProgress* Installed() { return installed_; }
    // Installs `progress` (null uninstalls); the caller keeps it alive while installed.
    static void Install(AchievementProgress* progress) { installed_ = progress; }

private:
    static inline AchievementProgress* installed_ = nullptr;
};

}  // namespace game
