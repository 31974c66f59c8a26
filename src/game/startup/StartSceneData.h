#pragma once
// The start scene's own loading, beside the managers it serves. Placed after the content
// loaders and on the data singleton's object, after it: at creation it reads the localization
// sheet and hands the content's tuning record to the data singleton; when enabled it reads the
// profile through the file store (once); at start it brings up the achievement list over the
// games service. A copy outside the start scene does nothing; a second one removes itself, so a
// start scene loaded again never reads the profile over the live one.

#include <memory>

#include "engine/reflect/Object.h"
#include "engine/scene/Component.h"

namespace game {

class VelaAchievementManager;

class StartSceneData : public eng::Component {
public:
    StartSceneData();
    ~StartSceneData() override;

protected:
    void onCreate() override;
    void onDestroy() override;
    void onEnable() override;
    void onStart() override;

private:
    static eng::Ref<StartSceneData> instance_;
    bool inStartScene_ = false;
    bool profileRead_ = false;
    std::unique_ptr<VelaAchievementManager> achievements_;
};

void describe(eng::TypeBuilder<StartSceneData>& t);

}  // namespace game
