// The small utilities: the place among siblings (at once, at the end of the frame, every
// frame, from the end), keeping an object across scene loads or removing a stray copy, and the
// message sender.

#include <string>
#include <vector>

#include "EffectFixture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/World.h"
#include "game/content/LoaderComponents.h"
#include "game/ui/VelaSmallEffects.h"

namespace ui_test {

// Hears the messages sent to its object.
class Listener : public eng::Component {
public:
    std::vector<std::string> heard;
    void Ping() { heard.push_back("Ping"); }
};

void describe(eng::TypeBuilder<Listener>& t) {
    t.name("EffectTestListener");
    t.method("Ping", &Listener::Ping);
}

namespace {

struct SiblingRow {
    std::string name;
    int siblingIndex;
    bool fromLast, everyFrame, immediatly;
    int atEnable;     // index right after enabling
    int afterFrame;   // after one frame
    int afterShuffle; // after the first child is put last and a frame runs
};

TEST_F(EffectTest, SiblingControlPlacesItsObject) {
    // Five children; the one with the effect starts in the middle (index 2).
    const std::vector<SiblingRow> rows{
        {"at once", 0, false, false, true, 0, 0, 4},
        {"at the end of the frame", 0, false, false, false, 2, 0, 4},
        {"from the end", 1, true, false, false, 2, 4, 3},
        {"every frame", 1, false, true, false, 2, 1, 1},
        {"every frame from the end", 2, true, true, false, 2, 3, 3},
    };
    for (const SiblingRow& r : rows) {
        SCOPED_TRACE(r.name);
        eng::GameObject& parent = eng::GameObject::Create("parent");
        std::vector<eng::GameObject*> kids;
        for (int i = 0; i < 5; ++i)
            kids.push_back(&eng::GameObject::Create("kid" + std::to_string(i), parent.transform()));
        eng::GameObject& me = *kids[2];
        me.SetActive(false);
        auto& s = me.AddComponent<game::VelaSiblingControl>();
        s.siblingIndex = r.siblingIndex;
        s.fromLast = r.fromLast;
        s.everyFrame = r.everyFrame;
        s.immediatly = r.immediatly;
        me.SetActive(true);
        EXPECT_EQ(me.transform().GetSiblingIndex(), r.atEnable);
        frames(1, 0.1f);
        EXPECT_EQ(me.transform().GetSiblingIndex(), r.afterFrame);
        // Another object takes the front place and puts it last.
        parent.transform().GetChild(0).SetAsLastSibling();
        frames(1, 0.1f);
        EXPECT_EQ(me.transform().GetSiblingIndex(), r.afterShuffle);
        eng::Destroy(parent);
        frames(1, 0.1f);
    }
}

TEST_F(EffectTest, PersistKeepsObjectsOrRemovesStrayCopies) {
    struct Row {
        std::string name;
        bool startScene, killInNotStartScene, kept;
    };
    for (const Row& r : {Row{"kept in the start scene", true, true, true},
                         Row{"kept when told not to remove", false, false, true},
                         Row{"a stray copy removes itself", false, true, false}}) {
        SCOPED_TRACE(r.name);
        eng::GameObject* start = nullptr;
        if (r.startScene) {
            start = &eng::GameObject::Create("start");
            start->setTag(game::kStartSceneTag);
        }
        eng::GameObject& o = eng::GameObject::Create("manager");
        o.SetActive(false);
        o.AddComponent<game::VelaPersist>().killInNotStartScene = r.killInNotStartScene;
        eng::Ref<eng::GameObject> ref = &o;
        o.SetActive(true);
        frames(1, 0.1f);
        ASSERT_EQ(static_cast<bool>(ref), r.kept);
        if (r.kept) {
            EXPECT_EQ(&ref->scene(), &engine.world().persistentScene());
            eng::Destroy(*ref);
        }
        if (start) eng::Destroy(*start);
        frames(1, 0.1f);
    }
}

TEST_F(EffectTest, TheSenderSendsToItsTargetOnly) {
    eng::registerTypes<Listener>();
    auto& target = eng::GameObject::Create("target").AddComponent<Listener>();
    auto& bystander = eng::GameObject::Create("bystander").AddComponent<Listener>();
    auto& sender = bystander.gameObject().AddComponent<game::VelaSendMessage>();
    sender.SendMessageToTarget("Ping");  // no target yet: nothing
    sender.target = &target.gameObject();
    sender.SendMessageToTarget("Ping");
    sender.SendMessageToTarget("NobodyAnswers");
    EXPECT_EQ(target.heard, std::vector<std::string>{"Ping"});
    EXPECT_TRUE(bystander.heard.empty());
}

}  // namespace
}  // namespace ui_test
