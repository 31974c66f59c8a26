#pragma once
// --match: the game starts as usual (the start scene and its managers), then a single round of
// the first season opens in the match scene, as the title's round list opens one, so a round can
// be played in the window before the title exists.

namespace eng {
class Engine;
}

namespace app {

class MatchStart {
public:
    explicit MatchStart(int season = 0) : season_(season) {}
    // Called once a frame; opens the match as soon as the managers have read the profile.
    void frame(eng::Engine& engine);

private:
    int season_;
    bool opened_ = false;
};

}  // namespace app
