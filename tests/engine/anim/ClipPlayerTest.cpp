// The clip player: a default clip played on enable, named clips one at a time, each clip's own
// time and speed, and what each wrap mode does at the end.

#include <nlohmann/json.hpp>

#include "AnimTestSupport.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Template.h"

namespace anim_test {
namespace {

using eng::AnimWrap;
using Names = std::vector<std::string>;

class ClipPlayerTest : public AnimTest {
protected:
    // A second of fill from 0 to 1, with events at its start and end.
    static std::shared_ptr<const eng::AnimationClip> fill(const std::string& name, AnimWrap wrap) {
        return clip(name, 1, wrap, {line("Gauge", "fill", -1, 0, 0, 1, 1)},
                    {{0, "ActionStart", {}}, {1, "ActionEnd", {}}});
    }
    float shown(const eng::GameObject& o) const { return o.GetComponent<Gauge>()->fill; }
};

TEST_F(ClipPlayerTest, AOnceClipStopsAtItsEndKeepsThePoseAndRewinds) {
    auto& o = gauge();
    auto& player = o.AddComponent<eng::ClipPlayer>();
    player.setClip(fill("open", AnimWrap::Once));
    ASSERT_TRUE(player.Play());
    frames(3, 0.5f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(shown(o), 1.0f);
    EXPECT_FLOAT_EQ(player.time(), 0.0f);
    EXPECT_EQ(heard(), (Names{"ActionStart", "ActionEnd"}));

    player.Play();  // from the start again
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(shown(o), 0.25f);
    EXPECT_EQ(heard().size(), 3u);
}

TEST_F(ClipPlayerTest, ClampForeverHoldsAndKeepsPlayingWhileLoopsTurn) {
    auto& o = gauge();
    auto& player = o.AddComponent<eng::ClipPlayer>();
    player.AddClip(fill("hold", AnimWrap::ClampForever));
    player.AddClip(fill("spin", AnimWrap::Loop));
    player.Play("hold");
    frames(3, 0.5f);
    EXPECT_TRUE(player.IsPlaying("hold"));
    EXPECT_FLOAT_EQ(shown(o), 1.0f);

    player.Play("spin");
    EXPECT_FALSE(player.IsPlaying("hold"));
    EXPECT_FLOAT_EQ(player.GetState("hold")->time(), 0.0f);  // stopped means rewound
    frames(5, 0.25f);
    EXPECT_FLOAT_EQ(shown(o), 0.25f);
    EXPECT_FLOAT_EQ(player.time(), 1.25f);
}

TEST_F(ClipPlayerTest, EachClipKeepsTheTimeAndSpeedSetBeforeItPlays) {
    auto& o = gauge();
    auto& player = o.AddComponent<eng::ClipPlayer>();
    player.AddClip(fill("wave", AnimWrap::Loop));
    eng::ClipState& wave = *player.GetState("wave");
    wave.setTime(0.5f);  // a random start, say: the start event is skipped
    wave.setSpeed(2);
    player.Play("wave");
    frames(1, 0.1f);
    EXPECT_FLOAT_EQ(shown(o), 0.7f);
    EXPECT_TRUE(heard().empty());
    EXPECT_THROW(wave.setSpeed(-1), std::invalid_argument);
    EXPECT_FALSE(player.Play("none"));
    EXPECT_TRUE(log.saw("no clip \"none\""));
}

TEST_F(ClipPlayerTest, ThePlayerInATemplatePlaysItsClipWhenEnabledAndStopsWhenDisabled) {
    auto tpl = eng::Template::fromJson(nlohmann::json::parse(R"({
        "name": "Badge",
        "components": [{"type": "Gauge"}, {"type": "ClipPlayer", "fields": {"clip": "anim/popup_open.json"}}]})"),
                                       "badge template");
    auto& badge = tpl.Instantiate();
    auto& player = *badge.GetComponent<eng::ClipPlayer>();
    EXPECT_EQ(player.clip()->name(), "popup_open");
    EXPECT_TRUE(player.IsPlaying());
    frames(1, 0.1f);
    EXPECT_EQ(heard(), Names{"ActionStart"});
    badge.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    badge.SetActive(true);  // plays again from the start
    frames(1, 0.1f);
    EXPECT_EQ(heard(), (Names{"ActionStart", "ActionStart"}));
}

}  // namespace
}  // namespace anim_test
