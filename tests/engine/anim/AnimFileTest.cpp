// Clip and controller files: what a good one gives, and the message a bad one gets.

#include <filesystem>
#include <nlohmann/json.hpp>

#include "AnimTestSupport.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Errors.h"
#include "engine/store/Resources.h"

namespace anim_test {
namespace {

// Adds to the common fixture a folder of test files and a way to get at the text of a load error.
class AnimFileTest : public AnimTest {
protected:
    // Runs f and returns the message of the DataError it throws. Any other exception passes
    // through and fails the test. The fixed text for "nothing thrown" lets a table row expect
    // success in the same way as it expects a message.
    template <typename F>
    static std::string failure(F&& f) {
        try {
            f();
        } catch (const eng::DataError& e) {
            return e.what();
        }
        return "no DataError";
    }

    // The root is derived from the path of this source file, so the fixtures folder has to stay
    // beside it.
    eng::Resources fixtures{std::filesystem::path(__FILE__).parent_path() / "fixtures"};
};

TEST_F(AnimFileTest, AClipFilePlaysOnTheChildItNames) {
    auto wave = eng::AnimationClip::load(fixtures, "anim/wave.json");
    EXPECT_EQ(wave->name(), "wave");
    EXPECT_FLOAT_EQ(wave->length(), 1.0f);  // its last key
    EXPECT_EQ(wave->wrap(), eng::AnimWrap::PingPong);

    auto& o = gauge();
    auto& icon = eng::GameObject::Create("Icon", o.transform());
    auto& player = o.AddComponent<eng::ClipPlayer>();
    player.setClip(wave);
    player.Play();
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(icon.transform().localPosition().y, 1.0f);
    // Five frames make 1.25 s in all, which ping-pong folds back to 2 - 1.25 = 0.75 s. The first
    // 0.25 s gave 1, so a straight line gives 3 here.
    frames(4, 0.25f);  // out to the end at 1 s, back to 0.75 s
    EXPECT_FLOAT_EQ(icon.transform().localPosition().y, 3.0f);
    EXPECT_EQ(heard(), (std::vector<std::string>{"Say(wave)", "Say(wave)"}));
}

TEST_F(AnimFileTest, BadClipsAreRefusedNamingTheTrackOrEvent) {
    // Sound fragments shared by the rows below, so that a row built from them is refused for the
    // one thing it gets wrong.
    const std::string pos = R"("component": "Transform", "field": "localPosition")";
    const std::string curve = R"("curve": {"keys": [[0, 0], [1, 1]]})";
    struct Case {
        std::string json;
        // Looked for anywhere in the error text, so a row may leave out the file name or the end
        // of the message.
        std::string message;
    };
    // The rows go from the whole file to tracks and then events. Index letters and numbers mean
    // the same channel: "w" is 3, one past the end of a vec3, and "y" clashes with 1. The missing
    // letter in localPostion is what its row is about. The row with "Nope" also shows that a plain
    // number is accepted as a curve.
    const Case cases[] = {
        {R"({})", "c.json: tracks: missing"},
        {R"({"tracks": 3})", "c.json: tracks: expected an array"},
        {R"({"tracks": [], "speed": 2})", "c.json: speed: unknown key"},
        {R"({"tracks": [], "wrap": "bounce"})", "c.json: wrap: expected \"once\""},
        {R"({"tracks": [], "length": -1})", "c.json: length: must be >= 0"},
        {R"({"tracks": [{)" + pos + R"(, "index": 0}]})",
         "c.json: track 0 (Transform.localPosition.0): curve: missing"},
        {R"({"tracks": [{)" + pos + R"(, "index": 0, "curve": {"keys": 1}}]})",
         "track 0 (Transform.localPosition.0): curve: keys: expected an array"},
        {R"({"tracks": [{"component": "Transform", "field": "localPostion", "index": 0, )" + curve + "}]}",
         "track 0 (Transform.localPostion.0): Transform has no field \"localPostion\""},
        {R"({"tracks": [{)" + pos + ", " + curve + "}]}",
         "vec3 Transform.localPosition needs an index (0 to 2)"},
        {R"({"tracks": [{)" + pos + R"(, "index": "w", )" + curve + "}]}", "localPosition has no index 3"},
        {R"({"tracks": [{"component": "Gauge", "field": "fill", "index": 0, )" + curve + "}]}",
         "float Gauge.fill is a single number: it takes no index"},
        {R"({"tracks": [{"component": "GameObject", "field": "name", )" + curve + "}]}",
         "string GameObject.name is not a number, vector, quaternion or colour"},
        {R"({"tracks": [{"component": "Nope", "field": "x", "curve": 1}]})",
         "no DataError"},  // checked when bound
        {R"({"tracks": [{)" + pos + R"(, "index": 1, )" + curve + "}, {" + pos + R"(, "index": "y", )" +
             curve + "}]}",
         "track 1 (Transform.localPosition.1): animates the same value as track 0"},
        {R"({"tracks": [], "length": 1, "events": [{"time": 2, "operation": "Go"}]})",
         "event 0 at 2.000000 s lies beyond the clip's length (1.000000 s)"},
        {R"({"tracks": [], "events": [{"time": 0}]})", "c.json: event 0: operation: missing"},
        {R"({"tracks": [], "events": [{"time": 0, "operation": "Go", "arg": [1]}]})",
         "c.json: event 0: arg: the argument must be a number, true, false or a text"},
    };
    for (const Case& c : cases) {
        // The second argument is the name the messages start with. The text must at least be valid
        // JSON, since a parse error from the JSON library is not a DataError and would escape
        // failure.
        const std::string got =
            failure([&] { eng::AnimationClip::fromJson(nlohmann::json::parse(c.json), "c.json"); });
        // Prints the row's JSON with the message received, as the line number alone does not tell
        // which row of the loop failed.
        EXPECT_NE(got.find(c.message), std::string::npos) << c.json << "\n  gave: " << got;
    }
}

TEST_F(AnimFileTest, ABadFileIsNamedWithItsTrackAlsoFromTheControllerThatUsesIt) {
    // Compared as a whole, unlike the tables. The track is named without a channel here because
    // the index is the very part that could not be read.
    EXPECT_EQ(
        failure([&] { eng::AnimationClip::load(fixtures, "anim/bent_track.json"); }),
        "anim/bent_track.json: track 1 (Icon Transform.localPosition): index: expected 0 to 3 or one of "
        "\"x\" \"y\" \"z\" \"w\" \"r\" \"g\" \"b\" \"a\"");
    // rfind with position 0 can match only at the start, so this checks a prefix. Each level puts
    // its own name in front: controller file, layer, state, clip file, then track.
    EXPECT_EQ(failure([&] { eng::AnimatorController::load(fixtures, "anim/popup_bad.controller.json"); })
                  .rfind("anim/popup_bad.controller.json: layer \"Layer 0\": state \"open\": clip: "
                         "anim/bent_track.json: "
                         "track 1",
                         0),
              0u);
    EXPECT_NE(failure([&] {
                  eng::AnimationClip::load(fixtures, "anim/none.json");
              }).find("anim/none.json: not found"),
              std::string::npos);
}

TEST_F(AnimFileTest, BadControllersAreRefusedNamingTheLayerAndTransition) {
    // States without a clip are allowed, which keeps these rows free of clip files.
    const std::string states = R"("states": [{"name": "a"}, {"name": "b"}])";
    const std::string params =
        R"("parameters": [{"name": "go", "type": "trigger"}, {"name": "on", "type": "bool"}])";
    struct Case {
        std::string json;
        std::string message;
    };
    // A layer without a name is reported by its number, as "Layer 0". The row that goes to "c" has
    // an exit time, so the unknown state is its only mistake; the row from "a" to "b" has neither
    // condition nor exit time and is refused for that. "on" exists but is a bool, so a trigger
    // condition on it does not suit, while "off" does not exist at all.
    const Case cases[] = {
        {R"({"parameters": []})", "k.json: layers: missing"},
        {R"({"layers": [{"states": []}]})",
         "k.json: layer \"Layer 0\": states: a layer needs at least one state"},
        {R"({"layers": [{"states": [{"name": "a"}, {"name": "a"}]}]})", "states \"a\" and \"a\" have one id"},
        {R"({"layers": [{"name": "Base", )" + states + R"(, "default": "c"}]})",
         "k.json: layer \"Base\": default: no state \"c\" in the layer"},
        {"{" + params + R"(, "layers": [{)" + states +
             R"(, "transitions": [{"from": "a", "to": "c", "exitTime": 1}]}]})",
         "transition 0: to: no state \"c\" in the layer"},
        {R"({"layers": [{"name": "Base", )" + states + R"(, "transitions": [{"from": "a", "to": "b"}]}]})",
         "k.json: animator controller: layer \"Base\": transition 0: it needs a condition or an exit time"},
        {"{" + params + R"(, "layers": [{)" + states +
             R"(, "transitions": [{"from": "a", "to": "b", "conditions": [{"trigger": "on"}]}]}]})",
         "the condition on \"on\" does not suit its type"},
        {"{" + params + R"(, "layers": [{)" + states +
             R"(, "transitions": [{"from": "any", "to": "b", "conditions": [{"bool": "off"}]}]}]})",
         "transition 0: condition 0: bool: no parameter \"off\""},
        {R"({"parameters": [{"name": "n", "type": "int", "default": 1.5}], "layers": [{)" + states + "}]}",
         "k.json: parameter \"n\": default: expected a whole number that fits an int"},
        {R"({"layers": [{"states": [{"name": "a", "speed": -1}]}]})", "state \"a\": speed: must be >= 0"},
    };
    for (const Case& c : cases) {
        // A controller also takes the resources, through which the clips its states name are
        // loaded.
        const std::string got = failure(
            [&] { eng::AnimatorController::fromJson(nlohmann::json::parse(c.json), "k.json", fixtures); });
        EXPECT_NE(got.find(c.message), std::string::npos) << c.json << "\n  gave: " << got;
    }
}

}  // namespace
}  // namespace anim_test
