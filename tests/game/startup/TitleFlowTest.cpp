// The application flow end to end: the start scene's start button brings in the title scene, and
// taps on the real screens walk the controller machine from the title through the mode, season
// and round choices into the match scene and back; the back key and the back buttons walk the
// choices back the way they came. The title menu's free coins, the enlarger offer and the options
// with the cloud save work there.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "StartupFixture.h"
#include "engine/fsm/StateMachine.h"
#include "engine/fsm/StateMachineComponent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "game/content/Localization.h"
#include "game/control/GameControl.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/match/DataClass.h"
#include "game/offers/RewardAdsCoins.h"
#include "game/profile/EnlargerTimerGauge.h"
#include "game/profile/SettingData.h"
#include "game/profile/UserData.h"
#include "game/resources/SceneObjectProvider.h"
#include "game/saves/CloudProfile.h"
#include "game/screens/PauseUI.h"
#include "game/screens/ScreenParts.h"
#include "game/shooting/TargetMover.h"
#include "game/startup/StartupTypes.h"
#include "game/ui/VelaTab.h"

namespace startup_test {
namespace {

constexpr const char* kMatchScene = "matchScene";

class TitleFlow : public Startup {
protected:
    TitleFlow() {
        loadedListener_ =
            engine.scenes().addSceneLoadedListener([this](eng::Scene& scene) { loaded.push_back(scene.name()); });
        platform.sdk = 22;  // no permission to ask for
        start();
        tapStart();
        loadToTitle();
        frames(3);
    }
    ~TitleFlow() override { engine.scenes().removeSceneLoadedListener(loadedListener_); }

    // The scenes loaded so far, in order.
    std::vector<std::string> loaded;

    std::string flow() const {
        const eng::StateMachine* m = game::GameControl::Instance()->machine();
        return m ? m->activeStateName() : "";
    }
    static bool shown(const std::string& screen) { return eng::GameObject::Find(screen) != nullptr; }
    game::GameData& match() const { return game::DataClass::Instance()->gameData; }

    // Taps the middle of a child of an open screen, then lets the screens it opens and closes
    // settle (they switch at the frame's end).
    void tapOn(const std::string& screen, const std::string& path) {
        eng::GameObject* open = eng::GameObject::Find(screen);
        ASSERT_NE(open, nullptr) << screen << " is not open";
        eng::Transform* child = open->transform().Find(path);
        ASSERT_NE(child, nullptr) << screen << "/" << path;
        tapOn(*child);
    }
    void tapOn(eng::Transform& button) {
        tapMiddle(button);
        frames(2);
    }
    void tapFirstButtonOf(const std::string& screen) {
        eng::GameObject* open = eng::GameObject::Find(screen);
        ASSERT_NE(open, nullptr) << screen << " is not open";
        eng::Transform* list = open->transform().Find("List");
        ASSERT_TRUE(list && list->childCount() > 0) << screen << " lists no buttons";
        tapOn(list->GetChild(0));
    }
    void pressBack() {
        input.pressBack();
        frames(2);
    }
    // Frames until the scene is in and the controller has settled on the state (at most limit).
    void waitFor(const std::string& scene, const std::string& state, int limit = 30) {
        for (int i = 0; i < limit && !(activeScene() == scene && flow() == state); ++i)
            frame();
    }
    void toSingleRounds() {
        tapOn("titleMenu", "Play");
        tapOn("selectMode", "Single");
        tapFirstButtonOf("singleSeasons");
    }

private:
    int loadedListener_ = 0;
};

TEST_F(TitleFlow, TheStartButtonBringsTheTitleWithOnlyItsMenuOpen) {
    EXPECT_EQ(activeScene(), game::kTitleSceneName);
    EXPECT_EQ(flow(), "title");
    EXPECT_TRUE(shown("titleMenu"));
    for (const char* screen : {"selectMode", "singleSeasons", "singleRounds", "duelSeasons", "friendSelect", "eliteStart"})
        EXPECT_FALSE(shown(screen)) << screen;
}

TEST_F(TitleFlow, SingleSeasonOneRoundOneLoadsTheMatchAndLeavingItBringsTheTitleBack) {
    match().gameMode = game::VelaGameMode::dual;
    tapOn("titleMenu", "Play");
    EXPECT_EQ(flow(), "selectMode");
    EXPECT_FALSE(shown("titleMenu"));
    tapOn("selectMode", "Single");
    EXPECT_EQ(flow(), "singleSeasons");
    EXPECT_EQ(match().gameMode, game::VelaGameMode::single);
    EXPECT_FALSE(shown("selectMode"));
    tapFirstButtonOf("singleSeasons");
    EXPECT_EQ(flow(), "singleRounds");
    EXPECT_EQ(match().currentSeasonNum(), 0);
    tapFirstButtonOf("singleRounds");
    EXPECT_EQ(flow(), "singleRoundInfo");
    EXPECT_FALSE(shown("singleRounds"));
    ASSERT_TRUE(shown("roundInfo_single")) << "the round's panel before the match";
    EXPECT_EQ(eng::GameObject::Find("roundInfo_single")->transform().Find("Panel/Round")->gameObject()
                  .GetComponent<eng::Text>()->text, "1");
    tapOn("roundInfo_single", "Panel/Start");
    EXPECT_EQ(flow(), "singleGame");
    EXPECT_EQ(match().gameMode, game::VelaGameMode::single);
    EXPECT_EQ(match().currentSeasonNum(), 0);
    EXPECT_EQ(match().currentRoundNum(), 0);

    waitFor(kMatchScene, "singleGame");
    ASSERT_EQ(activeScene(), kMatchScene);
    game::GameControl::Instance()->ExitToTitle();
    waitFor(game::kTitleSceneName, "title");
    EXPECT_EQ(activeScene(), game::kTitleSceneName);
    EXPECT_EQ(flow(), "title");
    frames(2);
    EXPECT_TRUE(shown("titleMenu"));
    EXPECT_FALSE(shown("singleRounds"));
}

// The other modes' ways into the match: the taps after the title's play and the states they
// lead through ("" taps the first button of the screen's list).
struct Route {
    const char* mode;
    std::vector<std::pair<std::string, std::string>> taps;  // screen, button
    std::vector<std::string> states;                          // after each tap
    game::VelaGameMode chosen;
};

TEST_F(TitleFlow, EveryModeHasItsWayIntoTheMatch) {
    const Route routes[] = {
        {"duel", {{"selectMode", "Duel"}, {"duelSeasons", ""}, {"duelRounds", ""}, {"roundInfo_duel", "Panel/Start"}},
         {"duelSeasons", "duelRounds", "duelRoundInfo", "dualGame"}, game::VelaGameMode::dual},
        {"hunting",
         {{"selectMode", "Hunting"}, {"huntingSeasons", ""}, {"huntingRounds", ""}, {"roundInfo_hunting", "Panel/Start"}},
         {"huntingSeasons", "huntingRounds", "huntingRoundInfo", "huntingGame"}, game::VelaGameMode::hunting},
        {"friend", {{"selectMode", "Friend"}, {"friendSelect", "Players3"}, {"friendEnv", "Start"}},
         {"friendSelect", "friendEnv", "friendGame"}, game::VelaGameMode::friend_},
        {"elite", {{"selectMode", "EliteTarget"}, {"eliteStart", "Start"}}, {"eliteStart", "eliteGame"},
         game::VelaGameMode::elite},
    };
    for (const Route& route : routes) {
        loaded.clear();
        tapOn("titleMenu", "Play");
        for (std::size_t i = 0; i < route.taps.size(); ++i) {
            const auto& [screen, button] = route.taps[i];
            if (button.empty())
                tapFirstButtonOf(screen);
            else
                tapOn(screen, button);
            // The last tap loads the match, which a mode it does not play yet leaves at once.
            if (i + 1 < route.taps.size()) {
                EXPECT_EQ(flow(), route.states[i]) << route.mode << " after " << screen;
            }
        }
        EXPECT_EQ(match().gameMode, route.chosen) << route.mode;
        // A mode the match scene does not play yet comes back to the title by itself.
        for (int i = 0; i < 30 && !(activeScene() == kMatchScene && flow() == route.states.back()) &&
                        !(activeScene() == game::kTitleSceneName && flow() == "title");
             ++i)
            frame();
        EXPECT_EQ(loaded.empty() ? "" : loaded.front(), kMatchScene) << route.mode;
        if (activeScene() == kMatchScene) game::GameControl::Instance()->ExitToTitle();
        waitFor(game::kTitleSceneName, "title");
        ASSERT_EQ(flow(), "title") << route.mode;
        frames(2);
    }
    EXPECT_EQ(match().friendVsType, 1) << "three players";
}

// The friend choosers' taps reach the match: the players' count, the size, movement and wind of
// the field, and the game opens on the first player's hand-over with a board seat per player.
TEST_F(TitleFlow, TheFriendChoosersSetUpTheFriendGameTheMatchPlays) {
    tapOn("titleMenu", "Play");
    tapOn("selectMode", "Friend");
    tapOn("friendSelect", "Players2");
    ASSERT_EQ(flow(), "friendEnv");
    tapOn("friendEnv", "TargetSize/Choice2");
    tapOn("friendEnv", "Move");
    tapOn("friendEnv", "Wind/Choice2");
    const game::FriendGameData& field = game::DataClass::Instance()->userData()->friendGameData;
    EXPECT_EQ(field.targetSize, 2);
    EXPECT_TRUE(field.movementFlag);
    EXPECT_EQ(field.windStrength, 2);
    tapOn("friendEnv", "Start");
    waitFor(kMatchScene, "friendGame");
    ASSERT_EQ(activeScene(), kMatchScene);
    const eng::StateMachine* story = nullptr;
    // The first turn comes after the camera's five-second sweep down the lane.
    for (int i = 0; i < 400 && !(story && story->activeStateName() == "turn-friend"); ++i) {
        frame();
        story = eng::StateMachineComponent::find("storyboard");
    }
    ASSERT_TRUE(story && story->activeStateName() == "turn-friend");
    EXPECT_EQ(match().friendGameScore, (std::array<int, 4>{0, 0, -1, -1}));
    EXPECT_EQ(match().currentFriendTurn, 0);
    eng::Transform* target = match().currentTarget.get();
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target->gameObject().GetComponent<game::TargetMover>(), nullptr);
    EXPECT_FLOAT_EQ(target->localScale().x, 0.75f);
    EXPECT_GE(std::abs(match().currentWindStrength), 2.0f);
    EXPECT_TRUE(shown("phaseInfo"));
    EXPECT_TRUE(shown("scoreboardFriend"));

    game::GameControl::Instance()->ExitToTitle();
    waitFor(game::kTitleSceneName, "title");
    EXPECT_EQ(flow(), "title");
}

TEST_F(TitleFlow, ALoadedCloudSaveOpensTheTitleAgain) {
    game::GameControl::Instance()->SendControllerEvent("GB_LOAD");
    frames(2);
    EXPECT_EQ(flow(), "title");
    EXPECT_TRUE(shown("titleMenu"));
}

TEST_F(TitleFlow, EveryWayOutOfTheMatchReachesTheControllerMachine) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"the controller's exit", [] { game::GameControl::Instance()->ExitToTitle(); }},
        {"a result screen's back", [] { game::ExitMatch(); }},
        {"a pause panel's exit", [] { game::menus::ExitGame(); }},
    };
    for (const auto& [what, leave] : ways) {
        toSingleRounds();
        tapFirstButtonOf("singleRounds");
        tapOn("roundInfo_single", "Panel/Start");
        waitFor(kMatchScene, "singleGame");
        ASSERT_EQ(activeScene(), kMatchScene) << what;
        leave();
        waitFor(game::kTitleSceneName, "title");
        EXPECT_EQ(activeScene(), game::kTitleSceneName) << what;
        EXPECT_EQ(flow(), "title") << what;
        frames(2);
    }
}

TEST_F(TitleFlow, BackButtonsAndTheBackKeyWalkTheChoicesBack) {
    toSingleRounds();
    ASSERT_EQ(flow(), "singleRounds");
    // The round's panel goes back to the round list by its button and by the key.
    for (const bool key : {false, true}) {
        tapFirstButtonOf("singleRounds");
        ASSERT_EQ(flow(), "singleRoundInfo");
        if (key)
            pressBack();
        else
            tapOn("roundInfo_single", "Panel/Back");
        EXPECT_EQ(flow(), "singleRounds") << (key ? "the key" : "the button");
        EXPECT_TRUE(shown("singleRounds"));
        EXPECT_FALSE(shown("roundInfo_single"));
    }
    tapOn("singleRounds", "Back");
    EXPECT_EQ(flow(), "singleSeasons");
    EXPECT_TRUE(shown("singleSeasons"));
    EXPECT_FALSE(shown("singleRounds"));
    pressBack();
    EXPECT_EQ(flow(), "selectMode");
    EXPECT_TRUE(shown("selectMode"));
    EXPECT_FALSE(shown("singleSeasons"));

    tapOn("selectMode", "Hunting");
    ASSERT_EQ(flow(), "huntingSeasons");
    tapOn("huntingSeasons", "Back");
    EXPECT_EQ(flow(), "selectMode") << "not back to the seasons it came from";
    tapOn("selectMode", "Back");
    EXPECT_EQ(flow(), "title");
    EXPECT_TRUE(shown("titleMenu"));

    pressBack();
    EXPECT_TRUE(game::GameControl::Instance()->exitMenuIsPop) << "back on the title asks to leave the game";
    EXPECT_EQ(flow(), "title");
}

TEST_F(TitleFlow, TheEquipmentRoomOpensFromTheTitleThroughItsOwnCameraAndGoesBackToIt) {
    auto cameraOn = [](const std::string& object) {
        eng::GameObject* o = eng::GameObject::Find(object);
        auto* camera = o ? o->GetComponentInChildren<eng::Camera>() : nullptr;
        return camera && camera->enabled();
    };
    // In the room its screen and camera are on, the title's off; at the title the other way.
    auto expectInRoom = [&](bool room, const char* when) {
        EXPECT_EQ(flow(), room ? "equipRoom" : "title") << when;
        EXPECT_EQ(shown("equipRoom"), room) << when;
        EXPECT_EQ(shown("titleMenu"), !room) << when;
        EXPECT_EQ(cameraOn("equipRoomCam"), room) << when;
        EXPECT_EQ(cameraOn("Title Camera"), !room) << when;
    };
    expectInRoom(false, "at first");
    tapOn("titleMenu", "Equipment");
    frames(2);
    expectInRoom(true, "entered");
    tapOn("equipRoom", "Back");
    expectInRoom(false, "back");

    tapOn("titleMenu", "Equipment");
    pressBack();
    EXPECT_EQ(flow(), "title") << "the back key leaves the room too";
}

// The free-coin panel on the title menu: a claim through the question and a watched video pays
// once, and the panel then counts the ten-minute wait down.
TEST_F(TitleFlow, TheTitleMenusFreeCoinPanelPaysAClaimOnceAndCountsTheWaitDown) {
    auto* panel = eng::FindObjectOfType<game::RewardAdsCoins>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_TRUE(panel->isAcitved);
    EXPECT_EQ(panel->rewardNumText->text, "+250");
    game::UserData& profile = *game::DataClass::Instance()->userData();
    const int coins = profile.CoinNum();

    tapOn("titleMenu", "FreeCoins/rewardAdsCoins");
    ASSERT_NE(dialogue(), nullptr) << "the question before the video";
    seconds(0.5f);
    tapYes();
    seconds(5);  // the video, its grace and the toast's wait
    EXPECT_EQ(profile.CoinNum(), coins + 250);
    EXPECT_EQ(dialogue(), nullptr);
    EXPECT_FALSE(panel->isAcitved);
    EXPECT_EQ(panel->timerTab->GetCurrentTab(), 0);
    const std::string countdown = panel->timerText->text;
    EXPECT_TRUE(countdown == "10:00" || countdown.rfind("09:5", 0) == 0) << countdown;

    tapOn("titleMenu", "FreeCoins/rewardAdsCoins");
    EXPECT_EQ(dialogue(), nullptr) << "nothing to claim while the wait runs";
    EXPECT_EQ(flow(), "title");
}

// The enlarger offer waits hidden in the title's registry until the round panel's button or the
// gauge opens it by name; paying grants the bonus and closes it, the back key closes it too, and
// the flow stays on the title.
TEST_F(TitleFlow, TheEnlargerOfferOpensFromTheRoundPanelAndTheGaugeOverTheTitle) {
    auto registered = game::SceneObjectProvider::Instance()->GetObjectList("enlargerBonusDlg");
    ASSERT_EQ(registered.size(), 1u);
    eng::GameObject& offer = *registered.front();
    EXPECT_FALSE(offer.activeSelf());
    game::DataClass& data = *game::DataClass::Instance();
    data.userData()->CoinNum(5000);
    match().gameMode = game::VelaGameMode::single;
    match().SelectSingleSeason(0);
    match().SelectSingleRound(0);
    eng::GameObject* panel = &placeBelow("ui/roundInfo_single", offer);
    seconds(0.5f);

    tapOn(*panel->transform().Find("Panel/Enlarger"));
    EXPECT_TRUE(offer.activeSelf());
    seconds(0.5f);
    tapOn(*offer.transform().Find("Panel/Pay"));
    EXPECT_TRUE(data.IsEnlargerBonusTime());
    EXPECT_EQ(data.userData()->CoinNum(), 5000 - data.appData.bigTargetBonusCost.amount);
    seconds(1);
    EXPECT_FALSE(offer.activeSelf());
    EXPECT_FALSE(panel->transform().Find("Panel/Enlarger")->gameObject().activeSelf()) << "the bonus runs";

    eng::GameObject::Create("Gauge").AddComponent<game::EnlargerTimerGauge>().ButtonAct_ActiveBonus();
    frames(2);
    EXPECT_TRUE(offer.activeSelf());
    seconds(0.5f);
    pressBack();
    seconds(1);
    EXPECT_FALSE(offer.activeSelf());
    EXPECT_FALSE(game::GameControl::Instance()->exitMenuIsPop) << "the offer took the key";
    EXPECT_EQ(flow(), "title");
}

// The language button walks every language of the options, and each shows its own texts from
// the real sheet, in a font that has their characters and within their labels.
TEST_F(TitleFlow, EachLanguageOfTheOptionsShowsItsOwnTexts) {
    game::SettingData& prefs = *game::SettingData::Instance();
    prefs.language = game::Localization::kEnglish;
    game::Localization::shared().setLanguage(prefs.language);
    tapOn("titleMenu", "Options");
    ASSERT_TRUE(shown("option"));
    eng::Transform& panel = *eng::GameObject::Find("option")->transform().Find("Panel");
    auto& caption = *panel.Find("LanguageCaption")->gameObject().GetComponent<eng::Text>();
    auto& name = *panel.Find("Language/Label")->gameObject().GetComponent<eng::Text>();
    const struct {
        const char* language;
        const char* caption;
        const char* name;
    } cycle[] = {
        {"korean", "언어", "한국어"},          {"french", "Langue", "Français"},
        {"german", "Sprache", "Deutsch"},      {"portuguese", "Idioma", "Português"},
        {"russian", "Язык", "Русский"},        {"indonesia", "Bahasa", "Bahasa Indonesia"},
        {"japanese", "言語", "日本語"},        {"spanish", "Idioma", "Español"},
        {"vietnamese", "Ngôn ngữ", "Tiếng Việt"}, {"english", "Language", "English"},
    };
    for (const auto& c : cycle) {
        SCOPED_TRACE(c.language);
        tapOn("option", "Panel/Language");
        EXPECT_EQ(prefs.language, c.language);
        EXPECT_EQ(caption.text, c.caption);
        EXPECT_EQ(name.text, c.name);
        const auto font = eng::Font::get(caption.drawnFont());
        for (char32_t ch : eng::decodeUtf8(caption.text))
            EXPECT_TRUE(font->hasGlyph(ch)) << caption.drawnFont() << " lacks U+" << std::hex
                                            << static_cast<unsigned>(ch);
        // Longer languages shrink the captions rather than lose a line of them.
        for (eng::Text* label : panel.gameObject().GetComponentsInChildren<eng::Text>())
            EXPECT_TRUE(label->layout().fits) << label->gameObject().name() << ": " << label->text;
    }
}

// The options open over the title menu and keep their changes when closed; their cloud button
// leads to the save and load panel, whose load replaces the profile and opens the title again.
TEST_F(TitleFlow, TheOptionsSaveTheirChangesAndLeadToTheCloudLoad) {
    game::SettingData& prefs = *game::SettingData::Instance();
    ASSERT_GT(prefs.musicVolume, 0);
    tapOn("titleMenu", "Options");
    ASSERT_TRUE(shown("option"));
    eng::GameObject& option = *eng::GameObject::Find("option");
    EXPECT_TRUE(option.transform().Find("Panel/Music/Check")->gameObject().activeSelf());
    tapOn("option", "Panel/Music");
    EXPECT_EQ(prefs.musicVolume, 0);
    EXPECT_FALSE(option.transform().Find("Panel/Music/Check")->gameObject().activeSelf());
    const std::string language = prefs.language;
    tapOn("option", "Panel/Language");
    EXPECT_NE(prefs.language, language);
    EXPECT_EQ(game::Localization::shared().language(), prefs.language);
    tapOn("option", "Panel/Language");  // on to the next one, which is kept
    const std::string chosen = prefs.language;
    const float sensitive = prefs.sensitive;
    tapOn("option", "Panel/SensitiveUp");
    EXPECT_NEAR(prefs.sensitive, std::min(1.0f, sensitive + 0.1f), 1e-5f);
    pressBack();
    seconds(1);
    EXPECT_FALSE(shown("option")) << "the back key closes the options";
    EXPECT_EQ(flow(), "title");
    EXPECT_FALSE(game::GameControl::Instance()->exitMenuIsPop);
    EXPECT_EQ(settings->getFloat("musicVolume", 1), 0) << "saved when closed";
    EXPECT_EQ(settings->getString("language", ""), chosen);

    games.signedIn = true;
    tapOn("titleMenu", "Options");
    seconds(0.5f);
    tapOn("option", "Panel/SaveLoad");
    seconds(1);
    ASSERT_TRUE(shown("saveLoad"));
    EXPECT_FALSE(shown("option"));
    auto other = std::make_shared<game::UserData>();
    other->CoinNum(55);
    other->totalPlayTime = 3600;
    games.savedGames["save1"] = {game::CloudProfile::Write(other), "Coin : 55", 3600};
    games.pickerChoice = eng::SavedGameSlot{"save1", "Coin : 55", 3600};
    tapOn("saveLoad", "Panel/Load");
    seconds(1);
    EXPECT_EQ(game::DataClass::Instance()->userData()->CoinNum(), 55);
    EXPECT_FALSE(shown("saveLoad"));
    EXPECT_EQ(flow(), "title");
    EXPECT_TRUE(shown("titleMenu"));
}

}  // namespace
}  // namespace startup_test
