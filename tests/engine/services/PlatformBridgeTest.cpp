// The platform bridges: the desktop holds every permission and grants a request on a later
// frame; the fake opens its system dialogue a frame after the request, takes the app's focus
// while it is up, and closes with the player's answer.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/DesktopPlatformBridge.h"
#include "engine/services/FakePlatformBridge.h"
#include "engine/services/ServicePump.h"

namespace {

constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

// Writes each focus change to a vector owned by the fixture, so the order of losing and regaining
// focus can be compared.
class FocusLog : public eng::Component {
public:
    std::vector<bool>* log = nullptr;

protected:
    void onAppFocus(bool focused) override { log->push_back(focused); }
};

class Bridges : public ::testing::Test {
protected:
    // Members are built before this body runs, so the engine already exists when the object is
    // created.
    Bridges() { eng::GameObject::Create("focus").AddComponent<FocusLog>().log = &focus; }
    void frame() { engine.tick(1.0f / 60); }

    // Must stay above pump, which is built from it and is destroyed before it.
    eng::Engine engine;
    eng::ServicePump pump{engine};
    std::vector<bool> focus;
};

TEST_F(Bridges, TheDesktopHoldsEveryPermissionAndGrantsARequestOnALaterFrame) {
    eng::DesktopPlatformBridge desktop;
    pump.add(desktop);
    EXPECT_FALSE(desktop.isAndroid());
    EXPECT_EQ(desktop.sdkLevel(), 0);
    EXPECT_TRUE(desktop.hasPermission(kStorage));
    std::optional<bool> answer;
    desktop.requestPermission(kStorage, [&](bool granted) { answer = granted; });
    EXPECT_FALSE(answer) << "never inside the call";
    frame();
    EXPECT_EQ(answer, true);
    EXPECT_FALSE(desktop.openAppSettings());
    EXPECT_TRUE(focus.empty()) << "no system dialogue takes the focus";
}

TEST_F(Bridges, TheFakesDialogueTakesTheFocusUntilThePlayerAnswers) {
    for (bool grant : {false, true}) {
        SCOPED_TRACE(grant);
        eng::FakePlatformBridge fake;
        // Each round has its own fake and pump. The pump is declared second so that it goes away
        // before the fake it refers to.
        eng::ServicePump own(engine);
        own.add(fake);
        // The log belongs to the fixture and would otherwise still hold the changes of the round
        // before.
        focus.clear();
        std::optional<bool> answer;
        fake.requestPermission(kStorage, [&](bool granted) { answer = granted; });
        EXPECT_FALSE(fake.dialogueOpen());
        frame();
        ASSERT_TRUE(fake.dialogueOpen());
        EXPECT_EQ(focus, std::vector<bool>{false});
        frame();
        EXPECT_FALSE(answer) << "without a scripted answer the dialogue waits for the player";
        fake.answerRequest(grant);
        frame();
        EXPECT_EQ(answer, grant);
        // One loss when the dialogue opened and one return when it closed, whichever way the
        // player answered.
        EXPECT_EQ(focus, (std::vector<bool>{false, true}));
        EXPECT_EQ(fake.hasPermission(kStorage), grant);
        EXPECT_EQ(fake.requests, std::vector<std::string>{kStorage});
    }
}

TEST_F(Bridges, TheFakeScriptsTheAnswerTheLevelAndAFailingQuery) {
    eng::FakePlatformBridge fake;
    pump.add(fake);
    fake.playerGrants = true;
    // One frame to open and three frames up put the answer on the fourth frame, so three ticks
    // must leave it empty.
    fake.dialogueFrames = 3;
    std::optional<bool> answer;
    fake.requestPermission(kStorage, [&](bool granted) { answer = granted; });
    // No frame has run yet, so a request that is still waiting for its dialogue already blocks a
    // second one.
    EXPECT_THROW(fake.requestPermission(kStorage, {}), std::logic_error) << "one dialogue at a time";
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_FALSE(answer);
    frame();
    EXPECT_EQ(answer, true);
    // The dialogue has closed by now, and answering without an open request is an error in the
    // test's script.
    EXPECT_THROW(fake.answerRequest(true), std::logic_error);

    fake.sdk = 22;
    EXPECT_EQ(fake.sdkLevel(), 22);
    // The failure wins over the level of 22 set above.
    fake.sdkQueryFails = true;
    EXPECT_THROW(fake.sdkLevel(), eng::PlatformQueryError);
}

}  // namespace
