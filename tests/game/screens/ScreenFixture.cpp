/*
 * Runs the match screens against the real rules and templates for the tests built on it. Setup
 * instantiates the scoreboard and result templates, and the tests then find objects by registered
 * name and children by path. Starting a round also stores its shooting depth, which each later
 * shot uses, so a round must begin before shoot or playDuelSet is called. The engine moves on only
 * when ticked, so the helpers that change a screen tick it before returning. Lookups that find
 * nothing throw, which ends the test with the missing name.
 */
#include "ScreenFixture.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/content/Localization.h"
#include "game/content/DualSeasonOrigianlData.h"
#include "game/content/SeasonOriginalData.h"
#include "game/match/ShotResults.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/screens/ResultTypes.h"

namespace screens_test {

void ScreenTest::SetUp() {
    Scenario::SetUp();
    game::registerResultTypes();
    game::Localization::loadShared();
    game::Localization::shared().setLanguage(game::Localization::kEnglish);
    // The provider is created before the templates, so it already exists when their objects come
    // up. The tick at the end gives them a first frame.
    eng::GameObject::Create("Named").AddComponent<game::SceneObjectProvider>();
    eng::Template::load("templates/ui/scoreboards.json")->Instantiate();
    eng::Template::load("templates/ui/results.json")->Instantiate();
    engine.tick(0.02f);
}

void ScreenTest::show(const std::string& name) {
    game::SceneObjectProvider::Instance()->StartupObject(name);
    engine.tick(0.01f);
}

eng::GameObject& ScreenTest::named(const std::string& name) {
    const std::vector<eng::GameObject*> found = game::SceneObjectProvider::Instance()->GetObjectList(name);
    if (found.empty()) throw std::runtime_error(name + " is not registered");
    return *found.front();
}

eng::Text& ScreenTest::label(const std::string& object, const std::string& path) {
    eng::Transform* t = named(object).transform().Find(path);
    eng::Text* text = t ? t->gameObject().GetComponent<eng::Text>() : nullptr;
    if (!text) throw std::runtime_error("no label at " + object + "/" + path);
    return *text;
}

std::string ScreenTest::text(const std::string& object, const std::string& path) {
    return label(object, path).text;
}

bool ScreenTest::shown(const std::string& object, const std::string& path) {
    eng::Transform* t = named(object).transform().Find(path);
    if (!t) throw std::runtime_error("nothing at " + object + "/" + path);
    // An active object under a hidden parent counts as not shown.
    return t->gameObject().activeInHierarchy();
}

// Returns the starting text and then each change, so a label going from "0" to "5" and back gives
// three entries. Changes within a single tick are not seen separately.
std::vector<std::string> ScreenTest::watch(eng::Text& label, float seconds) {
    std::vector<std::string> seen{label.text};
    for (float t = 0; t < seconds; t += 0.01f) {
        engine.tick(0.01f);
        if (label.text != seen.back()) seen.push_back(label.text);
    }
    return seen;
}

void ScreenTest::frames(float seconds) {
    for (float t = 0; t < seconds; t += 0.01f)
        engine.tick(0.01f);
}

void ScreenTest::beginRound(game::VelaGameMode mode) {
    g().gameMode = mode;
    switch (mode) {
        case game::VelaGameMode::hunting:
            g().SelectHuntingSeason(0);
            g().SelectHuntingRound(0);
            // The distance curve is evaluated at 0 to match the round index selected above.
            depth_ = game::HuntingSeasonOriginalData::Find(0)->distanceCurve.evaluate(0);
            break;
        case game::VelaGameMode::dual:
            g().SelectDualSeason(0);
            g().SelectDualRound(0);
            depth_ = game::DualSeasonOrigianlData::Find(0)->distanceCurve.evaluate(0);
            break;
        default:
            g().SelectSingleSeason(0);
            g().SelectSingleRound(0);
            depth_ = game::SingleSeasonOrigianlData::Find(0)->distanceCurve.evaluate(0);
            break;
    }
    call("UpdateFinalOption");
    call("ResetRoundData");
    if (mode == game::VelaGameMode::hunting) call("HuntingMissionReset");
    engine.tick(0.01f);
}

// In hunting, hit is a score and loses any fraction; in the other modes it is the distance from
// the centre.
void ScreenTest::shoot(float hit) {
    prepareShot(depth_);
    aimAndRelease(1.0f, 1.2f);
    if (g().gameMode == game::VelaGameMode::hunting)
        landOn(static_cast<int>(hit));
    else
        landAt(hit);
    game::ShotResult(data());
    engine.tick(0.01f);
}

// The list must hold enough shots to finish the set, or the judging below fails and this throws.
// The set counter goes up only after the set has been judged and ended.
void ScreenTest::playDuelSet(const std::vector<float>& player) {
    call("ResetSetData");
    for (float hit : player) {
        const float rival = g().GetCurrentRivalFireDist();
        shoot(hit);
        landAt(rival);
        game::RivalShotResult(data());
        engine.tick(0.01f);
    }
    if (!callBool("JudgeDualSet")) throw std::runtime_error("the set did not end");
    call("EndDualSet");
    call("DuelSetCountIncrease");
}

}  // namespace screens_test
