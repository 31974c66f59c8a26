// The registration rule of the content loaders and the ordered views built from the registries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "game/content/OriginalDataLoaders.h"

namespace game {
namespace {

// The registries are static and shared by all tests in the process, so they are emptied before and
// after each one. The helpers only build loaders; a record enters a registry when Register(true)
// is called on its loader.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { content_test::ClearRegistries(); }
    void TearDown() override { content_test::ClearRegistries(); }

    // The record is filled first and then copied into a shared const object, so it cannot be
    // changed through the loader afterwards.
    static ItemOriginalDataLoader item(const std::string& id, ItemType type, const std::string& name = "") {
        ItemOriginalData d;
        d.id = id;
        d.itemType = type;
        d.itemName = name;
        return {std::make_shared<const ItemOriginalData>(d)};
    }

    static SingleSeasonOrigianlDataLoader single(int number, const std::string& bg = "") {
        SingleSeasonOrigianlData d;
        d.seasonNumber = number;
        d.backgroundId = bg;
        return {std::make_shared<const SingleSeasonOrigianlData>(d)};
    }

    // Reduces a list to its ids, so that order and content can be compared in one expectation.
    static std::vector<std::string> ids(const RecordList<ItemOriginalData>& list) {
        std::vector<std::string> out;
        for (const auto& r : list)
            out.push_back(r->id);
        return out;
    }
};

TEST_F(RegistryTest, FirstRecordOfAKeyWinsInDictListAndViews) {
    // Register answers whether the record was added. The names tell the copies apart, since all
    // three share one id.
    EXPECT_TRUE(item("bw01", ItemType::bow, "first").Register(true));
    EXPECT_FALSE(item("bw01", ItemType::bow, "second").Register(true));
    // The type is not part of the key: an arrow with the id of a registered bow is refused as
    // well, which is why arrowList stays empty below.
    EXPECT_FALSE(item("bw01", ItemType::arrow, "third").Register(true));
    ItemOriginalData::MakeList();

    ASSERT_NE(ItemOriginalData::Find("bw01"), nullptr);
    EXPECT_EQ(ItemOriginalData::Find("bw01")->itemName, "first");
    EXPECT_EQ(ItemOriginalData::list.size(), 1u);
    // A fatal check, because the next line indexes the view.
    ASSERT_EQ(ItemOriginalData::bowList.size(), 1u);
    EXPECT_EQ(ItemOriginalData::bowList[0]->itemName, "first");
    EXPECT_TRUE(ItemOriginalData::arrowList.empty());
}

TEST_F(RegistryTest, NothingRegistersOutsideTheStartSceneAndASecondStartSceneAddsNothing) {
    // The same loaders are used for the refused attempts and for both start-scene passes, so a
    // refused call must leave a loader able to register later.
    const std::vector<ItemOriginalDataLoader> scene = {item("bw01", ItemType::bow),
                                                       item("aw01", ItemType::arrow)};
    MissionOriginalData m;
    m.id = "m01";
    MissionOriginalDataLoader mission{std::make_shared<const MissionOriginalData>(m)};
    BGOriginalData bg;
    bg.id = "bg01";
    BGOriginalDataLoader field{std::make_shared<const BGOriginalData>(bg)};

    for (const auto& l : scene)
        EXPECT_FALSE(l.Register(false));
    EXPECT_FALSE(mission.Register(false));
    EXPECT_FALSE(field.Register(false));
    EXPECT_FALSE(single(0).Register(false));
    EXPECT_TRUE(ItemOriginalData::dict.empty());
    EXPECT_TRUE(MissionOriginalData::dict.empty());
    EXPECT_TRUE(BGOriginalData::dict.empty());
    EXPECT_TRUE(SingleSeasonOrigianlData::dict.empty());

    // Each pass stands for one load of the start scene. The first adds the records and answers
    // true; the second finds the keys taken and answers false, so the sizes stay the same.
    for (int load = 0; load < 2; ++load) {
        for (const auto& l : scene)
            EXPECT_EQ(l.Register(true), load == 0);
        EXPECT_EQ(mission.Register(true), load == 0);
        EXPECT_EQ(field.Register(true), load == 0);
    }
    // The ids come back as registered, bow before arrow, which alphabetical order would reverse.
    EXPECT_EQ(ids(ItemOriginalData::list), (std::vector<std::string>{"bw01", "aw01"}));
    EXPECT_EQ(MissionOriginalData::list.size(), 1u);
    EXPECT_EQ(BGOriginalData::dict.size(), 1u);
}

TEST_F(RegistryTest, ItemViewsAreSortedByIdAndListKeepsRegistrationOrder) {
    // The ids are shuffled on purpose, so a view that merely kept the registration order would
    // fail: bows arrive as 03, 01, 02.
    for (const auto& l :
         {item("bw03", ItemType::bow), item("aw02", ItemType::arrow), item("bw01", ItemType::bow),
          item("ch01", ItemType::character), item("aw01", ItemType::arrow), item("xx01", ItemType::None),
          item("bw02", ItemType::bow)})
        l.Register(true);
    // The views are filled here and not by Register, so this call has to follow the last
    // registration.
    ItemOriginalData::MakeList();

    EXPECT_EQ(ids(ItemOriginalData::list),
              (std::vector<std::string>{"bw03", "aw02", "bw01", "ch01", "aw01", "xx01", "bw02"}));
    EXPECT_EQ(ids(ItemOriginalData::bowList), (std::vector<std::string>{"bw01", "bw02", "bw03"}));
    EXPECT_EQ(ids(ItemOriginalData::arrowList), (std::vector<std::string>{"aw01", "aw02"}));
    EXPECT_EQ(ids(ItemOriginalData::charList), (std::vector<std::string>{"ch01"}));
    EXPECT_TRUE(ItemOriginalData::quiverList.empty());

    // An item of type None is found by id but sits in no view.
    ASSERT_NE(ItemOriginalData::Find("xx01"), nullptr);
    // These are the types that have a view. The result is dereferenced without a check, so a type
    // without a view, such as None, must not be added to this loop.
    for (ItemType t : {ItemType::bow, ItemType::arrow, ItemType::bowString, ItemType::quiver, ItemType::glove,
                       ItemType::character})
        for (const auto& r : *ItemOriginalData::GetItemList(t))
            EXPECT_NE(r->id, "xx01");

    // Running it again rebuilds the views instead of adding to them.
    ItemOriginalData::MakeList();
    EXPECT_EQ(ItemOriginalData::bowList.size(), 3u);
}

TEST_F(RegistryTest, ViewLookUpsAnswerNullOutsideTheView) {
    item("bw01", ItemType::bow).Register(true);
    item("bw02", ItemType::bow).Register(true);
    ItemOriginalData::MakeList();

    // The address is compared, so GetItemList has to hand out the view itself and not a copy.
    EXPECT_EQ(ItemOriginalData::GetItemList(ItemType::bow), &ItemOriginalData::bowList);
    EXPECT_EQ(ItemOriginalData::GetItemList(ItemType::character), &ItemOriginalData::charList);
    EXPECT_EQ(ItemOriginalData::GetItemList(ItemType::None), nullptr);
    // A number outside the known types answers null too, the same as None.
    EXPECT_EQ(ItemOriginalData::GetItemList(static_cast<ItemType>(150)), nullptr);

    ASSERT_NE(ItemOriginalData::GetItemOriginalData(ItemType::bow, 1), nullptr);
    // Positions count from 0 in the sorted view, so 1 is bw02. The last valid position is the size
    // minus one.
    EXPECT_EQ(ItemOriginalData::GetItemOriginalData(ItemType::bow, 1)->id, "bw02");
    EXPECT_EQ(ItemOriginalData::GetItemOriginalData(ItemType::bow, 2), nullptr);  // the view's size
    EXPECT_EQ(ItemOriginalData::GetItemOriginalData(ItemType::bow, -1), nullptr);
    EXPECT_EQ(ItemOriginalData::GetItemOriginalData(ItemType::None, 0), nullptr);
    // Gloves do have a view, but it is empty, so even position 0 is outside it. For None there is
    // no view to index at all.
    EXPECT_EQ(ItemOriginalData::GetItemOriginalData(ItemType::glove, 0), nullptr);
}

TEST_F(RegistryTest, SeasonsRegisteredOutOfOrderAreListedByNumberAfterMakeList) {
    for (int n : {2, 0, 1})
        single(n, "bg0" + std::to_string(n)).Register(true);
    // The number 0 is already taken, so this copy is refused. The loop below would find "late
    // copy" instead of "bg00" had it replaced the first.
    EXPECT_FALSE(single(0, "late copy").Register(true));
    // Before MakeList the list is still in registration order, so position 0 holds season 2.
    EXPECT_EQ(SingleSeasonOrigianlData::list[0]->seasonNumber, 2);

    // For seasons MakeList sorts the list itself, whereas for items it leaves the list alone and
    // fills separate views.
    SingleSeasonOrigianlData::MakeList();
    ASSERT_EQ(SingleSeasonOrigianlData::list.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SingleSeasonOrigianlData::list[static_cast<std::size_t>(i)]->seasonNumber, i);
        EXPECT_EQ(SingleSeasonOrigianlData::list[static_cast<std::size_t>(i)]->backgroundId,
                  "bg0" + std::to_string(i));
    }
}

TEST_F(RegistryTest, DuelSeasonsAreKeyedBySeasonNumAndHuntingBySeasonNumber) {
    // Registering 1 before 0 makes the sorting visible; in ascending order the checks after
    // MakeList would pass without it.
    for (int n : {1, 0}) {
        DualSeasonOrigianlData d;
        d.seasonNum = n;
        // Both duel records carry the same 7. If this were the key, the second Register would
        // answer false.
        d.seasonNumber = 7;  // not the key
        EXPECT_TRUE(
            DualSeasonOrigianlDataLoader{std::make_shared<const DualSeasonOrigianlData>(d)}.Register(true));
        HuntingSeasonOriginalData h;
        h.seasonNumber = n;
        EXPECT_TRUE(
            HuntingSeasonOriginalDataLoader{std::make_shared<const HuntingSeasonOriginalData>(h)}.Register(
                true));
    }
    DualSeasonOrigianlData::MakeList();
    HuntingSeasonOriginalData::MakeList();
    EXPECT_EQ(DualSeasonOrigianlData::list[0]->seasonNum, 0);
    EXPECT_EQ(DualSeasonOrigianlData::list[1]->seasonNum, 1);
    EXPECT_EQ(HuntingSeasonOriginalData::list[1]->seasonNumber, 1);
}

}  // namespace
}  // namespace game
