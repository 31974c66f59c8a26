// The friend-result podium and the leaderboard button, from the real templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RankFixture.h"
#include "engine/ui/RectTransform.h"
#include "game/rank/RankStairDisplay.h"
#include "game/services/SocialManager.h"

namespace {

using game::RankStairDisplay;

class Podium : public rank_test::Ranks {
protected:
    // The expected numbers are multiples of 0.125, which a float holds exactly, so the defaulted
    // == can compare them without a tolerance.
    struct Rect {
        float x, width, height;
        bool operator==(const Rect&) const = default;
    };
    RankStairDisplay& open() {
        stairs = &screen("rankStair");
        return *stairs->GetComponent<RankStairDisplay>();
    }
    // The shown rects among `list`, in list order.
    static std::vector<Rect> shown(const std::vector<eng::Ref<eng::RectTransform>>& list) {
        // The lists keep their unused rects, so an inactive one is skipped here and the result's
        // length is the number in use.
        std::vector<Rect> rects;
        for (const auto& r : list)
            if (r->gameObject().activeSelf()) rects.push_back({r->anchoredPosition.x, r->sizeDelta.x, r->sizeDelta.y});
        return rects;
    }

    eng::GameObject* stairs = nullptr;
};

// The expected rects fit a stair 400 wide whose neighbours overlap by 25: the pitch is (400 - 25)
// / n and a column is the pitch plus 25, so three players give 125 and 150. Two tied neighbours
// merge into 2 x 125 + 25 = 275, centred between them at -62.5. Height starts at 150 and falls by
// 25 for each distinct better score, so after 70, 50, 50 the 30 stands at 100, not 75. Equal
// scores that are not neighbours keep separate blocks.
TEST_F(Podium, TiedAdjacentPlayersShareABlockAndEveryPlayerHasAColumn) {
    struct Case {
        std::vector<int> scores;
        std::vector<Rect> blocks, columns;
    };
    const std::vector<Case> cases{
        {{90, 90, 80}, {{-62.5f, 275, 150}, {125, 150, 125}}, {{-125, 150, 150}, {0, 150, 150}, {125, 150, 125}}},
        {{50, 70, 50, 30},
         {{-140.625f, 118.75f, 125}, {-46.875f, 118.75f, 150}, {46.875f, 118.75f, 125}, {140.625f, 118.75f, 100}},
         {{-140.625f, 118.75f, 125}, {-46.875f, 118.75f, 150}, {46.875f, 118.75f, 125}, {140.625f, 118.75f, 100}}},
        {{10}, {{0, 400, 150}}, {{0, 400, 150}}},
        {{}, {}, {}},
    };
    RankStairDisplay& podium = open();
    // One podium serves all the cases, so each Init must also hide what the previous one showed;
    // the empty list right after a single player checks that.
    for (const Case& c : cases) {
        podium.Init(c.scores);
        EXPECT_EQ(shown(podium.blocks), c.blocks) << c.scores.size();
        EXPECT_EQ(shown(podium.individualBlocks), c.columns) << c.scores.size();
    }
}

TEST_F(Podium, TheBetterPlacesBlockIsDrawnOverTheWorse) {
    RankStairDisplay& podium = open();
    podium.Init({80, 90, 90});
    // Block 0 is the 80 and block 1 the two 90s. Neighbours overlap, so sibling order decides
    // whose edge is seen, and the later sibling is drawn on top.
    EXPECT_GT(podium.blocks[1]->transform().GetSiblingIndex(), podium.blocks[0]->transform().GetSiblingIndex());
}

TEST_F(Podium, MorePlayersThanBlocksIsLoggedAndTheRestLaidOut) {
    RankStairDisplay& podium = open();
    podium.Init({1, 2, 3, 4, 5});
    EXPECT_EQ(shown(podium.blocks).size(), 4u);
    EXPECT_EQ(shown(podium.individualBlocks).size(), 4u);
    EXPECT_TRUE(log.saw("RankStairDisplay"));
}

class LeaderboardButton : public rank_test::Ranks {
protected:
    LeaderboardButton() {
        eng::registerType<game::SocialManager>();
        social = &eng::GameObject::Create("SocialManager", root->transform()).AddComponent<game::SocialManager>();
        registry({});  // answered dialogues are removed through it
        screen("titleRank");
        frames(1);
    }
    void press() { tap({0, -190}); }
    game::Dialogue* openDialogue() {
        // An answered dialogue can still hang under the anchor while it is being removed, so those
        // already killing are passed over.
        for (auto* d : anchor->GetComponentsInChildren<game::Dialogue>())
            if (!d->killing()) return d;
        return nullptr;
    }

    game::SocialManager* social = nullptr;
};

TEST_F(LeaderboardButton, SignedInOpensTheServicesBoards) {
    service.signedIn = true;
    press();
    EXPECT_EQ(service.screensShown, 1);
    EXPECT_EQ(openDialogue(), nullptr);
}

TEST_F(LeaderboardButton, SignedOutOffersASignInThatYesStarts) {
    // The refusal has to come first: accepting signs the player in, and a press would then open
    // the boards instead of the offer.
    for (bool yes : {false, true}) {
        service.calls.clear();
        press();
        game::Dialogue* offer = openDialogue();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->titleText->text, "Sign in");
        EXPECT_EQ(offer->messageText->text, game::Localization::shared().get("loginDesc"));
        EXPECT_EQ(offer->noText->text, "Cancel");
        run(0.5f);  // its opening clip
        tap(yes ? kYes : kNo);
        run(1);
        EXPECT_EQ(service.callsOf("signIn").size(), yes ? 1u : 0u) << yes;
        EXPECT_EQ(openDialogue(), nullptr);
    }
    EXPECT_TRUE(service.signedIn);
    // Accepting signs in and stops there; the boards are not opened in the same go.
    EXPECT_EQ(service.screensShown, 0);
}

}  // namespace
