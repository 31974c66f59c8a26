// The validator's entry point and its checks of keys and references.
#include "game/content/ContentCheck.h"

#include <map>
#include <set>

#include "engine/base/Errors.h"
#include "game/content/ContentAssets.h"

namespace game {

namespace {

constexpr const char* kLocFile = "strings.csv";
// Round lists show 30 round buttons filled with rounds 0 to 29.
constexpr int kMinRoundsPerSeason = 30;
// The season achievements season_1 to season_5 belong to single seasons 0 to 4.
constexpr int kMinSingleSeasons = 5;
// Every duel set holds three shots.
constexpr int kDuelShotsPerSet = 3;
// The rules take three distinct missions for each round.
constexpr std::size_t kMissionsPerRound = 3;
// The sway factor is 100 - 10 x the equipped ShakeDecrease sum; above 10 it turns round.
constexpr int kMaxShakeDecrease = 10;

// Builds the label of a season record, such as "seasonNumber 3". The same text serves as the key
// when checkDuplicates compares seasons.
std::string seasonName(const char* keyField, int n) {
    return std::string(keyField) + " " + std::to_string(n);
}

// Later records of a key are dropped at registration: almost surely a copy-paste slip.
template <typename Loader, typename KeyOf>
void checkDuplicates(const std::vector<Loader>& loaders, const char* file, KeyOf keyOf,
                     ContentProblems& problems) {
    // insert answers false for a key already present, so three records of one key give two reports
    // and the first record gives none.
    std::set<std::string> seen;
    for (const auto& loader : loaders) {
        std::string key = keyOf(loader);
        if (!seen.insert(key).second)
            problems.add(file, key, "", "a second record with this key; only the first one is used");
    }
}

// Season numbers must run 0, 1, 2 ... so that index i of the ordered list is season i.
void checkNumbering(std::set<int> numbers, const char* file, const char* keyField,
                    ContentProblems& problems) {
    // The set is sorted and free of repeats, so one pass is enough. For 0, 1, 3, 4 the 3 meets an
    // expected 2 and reports 2 as missing; counting on from 3 then lets 4 pass, so one gap gives
    // one report. A wider gap names just its first missing number.
    int expected = 0;
    for (int n : numbers) {
        if (n != expected)
            problems.add(file, seasonName(keyField, n), keyField,
                         "season numbers must run 0, 1, 2 ... without gaps; " + std::to_string(expected) +
                             " is missing");
        expected = n + 1;
    }
}

// Serves single, hunting and duel seasons, which need only share backgroundId and roundSize. The
// caller supplies the record label because duels call their number field seasonNum.
template <typename Season>
void checkSeasonShape(const Season& s, const char* file, const std::string& record,
                      const std::set<std::string>& backgrounds, ContentProblems& problems) {
    // Only a name that is given is looked up; an empty backgroundId passes.
    if (!s.backgroundId.empty() && backgrounds.count(s.backgroundId) == 0)
        problems.add(file, record, "backgroundId",
                     "no background \"" + s.backgroundId + "\" in backgrounds.json");
    if (s.roundSize < kMinRoundsPerSeason)
        problems.add(file, record, "roundSize",
                     "the round lists show " + std::to_string(kMinRoundsPerSeason) +
                         " rounds; a season needs at least that many");
}

void checkItems(const ContentFolder& c, ContentProblems& problems) {
    const char* file = ContentFolder::kItemsFile;
    std::map<std::string, const ItemOriginalData*> items;
    // emplace keeps the first record of an id, the one that is used in the end; later copies are
    // reported by checkDuplicates and their fields are not examined here. The pointers belong to
    // the loaders in c, so the map must not outlive it.
    for (const auto& l : c.items)
        items.emplace(l.itemData->id, l.itemData.get());

    for (const auto& [id, item] : items) {
        if (item->itemType == ItemType::None)
            problems.add(file, id, "itemType", "None belongs to no shop list");
        const std::string& req = item->unlockReqItem;
        // An empty id means that the item has no unlock requirement.
        if (!req.empty() && items.count(req) == 0)
            problems.add(file, id, "unlockReqItem", "no item \"" + req + "\"");
        for (std::size_t i = 0; i < item->itemOption.size(); ++i)
            if (item->itemOption[i].optionType == ItemOptionType::None)
                problems.add(file, id, "itemOption[" + std::to_string(i) + "].optionType",
                             "None does nothing");
        if (item->standardCost.type == VelaCostType::dia)
            problems.add(file, id, "standardCost.type",
                         "the profile has no dia balance, so the item can never be bought");

        // An unlock chain that returns to an item makes every item on it unbuyable.
        std::set<std::string> chain{id};
        // Follows the requirements until one is empty or names an unknown item, which is reported
        // at that item. If A needs B and B needs A, the walk from A adds B, meets A again and
        // reports A. An item that merely leads into a circle is reported too, as it can never be
        // unlocked either.
        for (std::string next = req; !next.empty() && items.count(next) != 0;
             next = items[next]->unlockReqItem) {
            // Each item may enter the chain once, which bounds the walk; without the break it
            // would go round the circle forever.
            if (!chain.insert(next).second) {
                problems.add(file, id, "unlockReqItem", "the unlock requirements go round in a circle");
                break;
            }
        }
    }

    // The arrows the rules name by id and what they do with them.
    for (int n = 1; n <= 7; ++n) {
        std::string id = std::string("aw0") + std::to_string(n);
        auto it = items.find(id);
        if (it == items.end()) {
            problems.add(file, id, "", "missing: the rules use this arrow");
            // With no record to look into, the type and consumable tests below cannot be made.
            continue;
        }
        if (it->second->itemType != ItemType::arrow) problems.add(file, id, "itemType", "must be arrow");
        // Only aw01 must not be consumable; aw02 to aw07 must be.
        bool consumable = n != 1;
        if (it->second->isConsumable != consumable)
            problems.add(
                file, id, "isConsumable",
                consumable ? "this arrow is used up by the rules" : "the basic arrow is never used up");
    }
    if (auto basic = items.find(ItemOriginalData::kBasicArrow);
        basic != items.end() && basic->second->standardCost.type != VelaCostType::free)
        problems.add(file, ItemOriginalData::kBasicArrow, "standardCost.type",
                     "the basic arrow is re-equipped whenever another is used up, so it must be free");

    // Every shop list needs an item, and the free starting gear of each type.
    int shakeSum = 0;
    // The worst case counts one item of each type, so the best ShakeDecrease of each list is added
    // up. With 4 from the bow, 3 from the string and 4 from the glove the sum is 11 and the factor
    // 100 - 110 = -10, which is reported; a sum of 10 gives 0 and passes.
    for (ItemType type : {ItemType::bow, ItemType::arrow, ItemType::bowString, ItemType::quiver,
                          ItemType::glove, ItemType::character}) {
        bool any = false, free = false;
        int maxShake = 0;
        for (const auto& [id, item] : items) {
            if (item->itemType != type) continue;
            any = true;
            free = free || item->standardCost.type == VelaCostType::free;
            // An item can carry ShakeDecrease more than once, so its options are summed before
            // items are compared: 2 and 3 count as 5.
            int shake = 0;
            for (const auto& o : item->itemOption)
                if (o.optionType == ItemOptionType::ShakeDecrease) shake += o.amount;
            maxShake = std::max(maxShake, shake);
        }
        std::string type_name(EnumName(type));
        // A type with no items at all gets this report alone, since the lack of a free one follows
        // from it.
        if (!any)
            problems.add(file, "", "", "no item of type " + type_name);
        else if (!free)
            problems.add(file, "", "", "no free item of type " + type_name + " to start with");
        shakeSum += maxShake;
    }
    if (shakeSum > kMaxShakeDecrease)
        problems.add(file, "", "itemOption",
                     "the strongest gear adds up to ShakeDecrease " + std::to_string(shakeSum) + "; above " +
                         std::to_string(kMaxShakeDecrease) + " the bow sways the other way");
}

// The single or hunting table; answers how many season numbers it has.
template <typename Loader>
std::size_t checkModeTable(const std::vector<Loader>& loaders, const char* file,
                           const std::set<std::string>& backgrounds, ContentProblems& problems) {
    // Repeated numbers count once, so seasons 0, 1, 1, 2 answer 3 and copies cannot help to reach
    // a required minimum.
    std::set<int> numbers;
    for (const auto& l : loaders) {
        const auto& s = *l.gameInfoData;
        numbers.insert(s.seasonNumber);
        checkSeasonShape(s, file, seasonName("seasonNumber", s.seasonNumber), backgrounds, problems);
    }
    checkNumbering(numbers, file, "seasonNumber", problems);
    return numbers.size();
}

void checkSeasons(const ContentFolder& c, ContentProblems& problems) {
    // Both id sets are complete before a season is looked at, so the order of the records in the
    // files does not matter.
    std::set<std::string> backgrounds, rivals;
    for (const auto& l : c.backgrounds)
        backgrounds.insert(l.bgData->id);
    for (const auto& l : c.rivals)
        rivals.insert(l.charInfoData->id);

    std::size_t singles =
        checkModeTable(c.singleSeasons, ContentFolder::kSingleSeasonsFile, backgrounds, problems);
    if (singles < kMinSingleSeasons)
        problems.add(ContentFolder::kSingleSeasonsFile, "", "",
                     "the season achievements need " + std::to_string(kMinSingleSeasons) + " single seasons");
    // The returned count is not used, as no minimum is set for hunting seasons.
    checkModeTable(c.huntingSeasons, ContentFolder::kHuntingSeasonsFile, backgrounds, problems);

    // Duels have a loop of their own because their number field is seasonNum and each record also
    // has its shots and rivals checked; numbering and shape use the same helpers as the other
    // modes.
    std::set<int> numbers;
    for (const auto& l : c.duelSeasons) {
        const auto& s = *l.gameInfoData;
        std::string record = seasonName("seasonNum", s.seasonNum);
        numbers.insert(s.seasonNum);
        checkSeasonShape(s, ContentFolder::kDuelSeasonsFile, record, backgrounds, problems);
        if (s.shotCount != kDuelShotsPerSet)
            problems.add(ContentFolder::kDuelSeasonsFile, record, "shotCount",
                         "every duel set holds 3 shots");
        for (std::size_t r = 0; r < s.rivalIDPerRound.size(); ++r) {
            const std::string& id = s.rivalIDPerRound[r];
            // No exception is made for an empty id, unlike backgroundId: each round listed must
            // name a known rival.
            if (rivals.count(id) == 0)
                problems.add(ContentFolder::kDuelSeasonsFile, record,
                             "rivalIDPerRound[" + std::to_string(r) + "]",
                             "no rival \"" + id + "\" in rivals.json");
        }
    }
    checkNumbering(numbers, ContentFolder::kDuelSeasonsFile, "seasonNum", problems);
}

}  // namespace

namespace check {

// Duplicates are sought in the full loader lists, because checkItems keeps one record for each id
// and could not see the copies. The lambdas tell checkDuplicates where each loader holds its key.
void References(const ContentFolder& c, ContentProblems& problems) {
    checkDuplicates(
        c.items, ContentFolder::kItemsFile, [](const auto& l) { return l.itemData->id; }, problems);
    checkDuplicates(
        c.missions, ContentFolder::kMissionsFile, [](const auto& l) { return l.missionInfoData->id; },
        problems);
    checkDuplicates(
        c.rivals, ContentFolder::kRivalsFile, [](const auto& l) { return l.charInfoData->id; }, problems);
    checkDuplicates(
        c.backgrounds, ContentFolder::kBackgroundsFile, [](const auto& l) { return l.bgData->id; }, problems);
    checkDuplicates(
        c.singleSeasons, ContentFolder::kSingleSeasonsFile,
        [](const auto& l) { return seasonName("seasonNumber", l.gameInfoData->seasonNumber); }, problems);
    checkDuplicates(
        c.duelSeasons, ContentFolder::kDuelSeasonsFile,
        [](const auto& l) { return seasonName("seasonNum", l.gameInfoData->seasonNum); }, problems);
    checkDuplicates(
        c.huntingSeasons, ContentFolder::kHuntingSeasonsFile,
        [](const auto& l) { return seasonName("seasonNumber", l.gameInfoData->seasonNumber); }, problems);

    checkItems(c, problems);
    checkSeasons(c, problems);

    bool hasDefaultBg = false;
    for (const auto& l : c.backgrounds)
        hasDefaultBg = hasDefaultBg || l.bgData->id == BGOriginalData::kDefaultBgId;
    if (!hasDefaultBg)
        problems.add(ContentFolder::kBackgroundsFile, BGOriginalData::kDefaultBgId, "",
                     "missing: the friend and elite modes start on this field");
    if (c.missions.size() < kMissionsPerRound)
        problems.add(
            ContentFolder::kMissionsFile, "", "",
            "a round draws three different missions; there are only " + std::to_string(c.missions.size()));
}

}  // namespace check

// Collects the findings of all checks in one list instead of stopping at the first. The folder is
// read first because each check works on its content, and read is given the same list for what it
// finds itself.
ContentProblems CheckDataFolder(const std::filesystem::path& dataDir) {
    ContentProblems problems;
    ContentFolder content = ContentFolder::read(dataDir / "content", problems);
    check::References(content, problems);
    check::AssetFields(content, problems);
    check::Curves(content, problems);
    // A DataError raised while loading the sheet or checking the texts becomes one more entry, so
    // the findings gathered above still reach the caller. Texts stays inside the block because it
    // needs the loaded sheet.
    try {
        Localization sheet = Localization::load(dataDir / "loc" / kLocFile);
        check::Texts(content, sheet, problems);
    } catch (const eng::DataError& e) {
        problems.add(kLocFile, "", "", e.what());
    }
    return problems;
}

}  // namespace game
