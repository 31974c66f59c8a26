// The validator's checks of texts: the sheet has every language of the game, every key the
// content and the rules look up has an English text, every format fits its arguments, and
// every key has a text in each language that keeps the English placeholders and tags.
#include <algorithm>
#include <stdexcept>

#include "engine/base/Format.h"
#include "game/content/ContentCheck.h"
#include "game/content/UnlockCondition.h"

namespace game::check {

namespace {

constexpr const char* kSheet = "strings.csv";
const char* const kLanguages[] = {"english", "france",     "german",  "indonesia", "japanese",
                                  "korean",  "portuguese", "russian", "spanish",   "vietnamese"};

// Keys the code looks up itself, with the number of arguments their format takes.
struct RuleKey {
    std::string key;
    int args;
};

std::vector<RuleKey> ruleKeys() {
    std::vector<RuleKey> keys;
    for (ItemOptionType t :
         {ItemOptionType::Range, ItemOptionType::ShakeDecrease, ItemOptionType::WindDecrease,
          ItemOptionType::BullsShot, ItemOptionType::ExtendArrow, ItemOptionType::AimTimeExtend})
        keys.push_back({"opt_" + std::string(EnumName(t)), t == ItemOptionType::BullsShot ? 0 : 1});
    for (UnlockType t :
         {UnlockType::TotalKillNum, UnlockType::TotalRebirthNum, UnlockType::TotalTowerClearNum,
          UnlockType::TotalKill_0_Num, UnlockType::TotalKill_1_Num, UnlockType::TotalKill_2_Num,
          UnlockType::TotalKill_3_Num})
        keys.push_back({UnlockCondition::KeyOf(t), 1});
    return keys;
}

// Arguments of a mission kind's description: the point and the count, or the count alone.
int missionArgs(MissionType t) {
    switch (t) {
        case MissionType::PointNCount:
        case MissionType::PointNSerial:
        case MissionType::OverNCount:
        case MissionType::OverNSerial:
            return 2;
        case MissionType::None:
            return 0;
        default:
            return 1;
    }
}

// Reports a format that names an argument it will not get.
void checkFormat(const std::string& text, int args, const std::string& file, const std::string& record,
                 const std::string& field, ContentProblems& p) {
    try {
        if (args == 0) eng::format::composite(text, {});
        if (args == 1) eng::format::composite(text, {std::int64_t{1}});
        if (args == 2) eng::format::composite(text, {std::int64_t{1}, std::int64_t{2}});
    } catch (const std::invalid_argument& e) {
        p.add(file, record, field,
              "English text \"" + text + "\" does not fit " + std::to_string(args) +
                  " argument(s): " + e.what());
    }
}

// A key some record refers to needs an English text in the sheet.
void needText(const Localization& sheet, const std::string& key, const std::string& file,
              const std::string& record, const std::string& field, ContentProblems& p) {
    if (key.empty()) return;
    if (!sheet.hasKey(key))
        p.add(file, record, field, "no key \"" + key + "\" in " + kSheet);
    else if (sheet.text(key, Localization::kEnglish).empty())
        p.add(file, record, field, "key \"" + key + "\" has no English text in " + kSheet);
}

// The placeholders ("{0}", "{1:0.#}") and tags ("<color=red>", "</color>") of a text, sorted:
// what the program fills in or reads, which a translation must keep.
std::vector<std::string> tokensOf(const std::string& text) {
    std::vector<std::string> tokens;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char open = text[at];
        if (open != '{' && open != '<') continue;
        const std::size_t end = text.find(open == '{' ? '}' : '>', at + 1);
        if (end == std::string::npos) break;
        tokens.push_back(text.substr(at, end - at + 1));
        at = end;
    }
    std::sort(tokens.begin(), tokens.end());
    return tokens;
}

std::string joined(const std::vector<std::string>& tokens) {
    if (tokens.empty()) return "none";
    std::string out;
    for (const auto& t : tokens)
        out += (out.empty() ? "" : " ") + t;
    return out;
}

// Each key's text in every other language: present (else English shows) and with the same
// placeholders and tags as the English.
void translations(const Localization& sheet, ContentProblems& p) {
    for (const std::string& key : sheet.keys()) {
        const std::string english = sheet.text(key, Localization::kEnglish);
        if (english.empty()) continue;
        const auto want = tokensOf(english);
        for (const char* code : kLanguages) {
            if (!sheet.hasLanguage(code) || code == std::string(Localization::kEnglish)) continue;
            const std::string own = sheet.text(key, code);
            if (own.empty()) {
                p.add(kSheet, key, code, "no text (English is shown)");
                continue;
            }
            if (auto got = tokensOf(own); got != want)
                p.add(kSheet, key, code,
                      "placeholders and tags " + joined(got) + " differ from the English " + joined(want));
        }
    }
}

}  // namespace

void Texts(const ContentFolder& c, const Localization& sheet, ContentProblems& p) {
    for (const char* code : kLanguages)
        if (!sheet.hasLanguage(code))
            p.add(kSheet, "", "", std::string("no column for language \"") + code + "\"");
    translations(sheet, p);

    for (const auto& rule : ruleKeys()) {
        needText(sheet, rule.key, kSheet, rule.key, "", p);
        if (sheet.hasKey(rule.key))
            checkFormat(sheet.text(rule.key, Localization::kEnglish), rule.args, kSheet, rule.key, "english",
                        p);
    }

    const char* items = ContentFolder::kItemsFile;
    for (const auto& l : c.items) {
        const auto& item = *l.itemData;
        needText(sheet, item.itemName, items, item.id, "itemName", p);
        needText(sheet, item.itemDesc, items, item.id, "itemDesc", p);
        needText(sheet, item.itemSimpleDesc, items, item.id, "itemSimpleDesc", p);
    }
    for (const auto& l : c.rivals)
        needText(sheet, l.charInfoData->name, ContentFolder::kRivalsFile, l.charInfoData->id, "name", p);
    for (const auto& l : c.missions) {
        const auto& m = *l.missionInfoData;
        needText(sheet, m.desc, ContentFolder::kMissionsFile, m.id, "desc", p);
        if (sheet.hasKey(m.desc))
            checkFormat(sheet.text(m.desc, Localization::kEnglish), missionArgs(m.missionType),
                        ContentFolder::kMissionsFile, m.id, "desc", p);
    }
    const auto& rows = c.appData.localData;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].localCode.empty() && !sheet.hasLanguage(rows[i].localCode))
            p.add(ContentFolder::kAppDataFile, "appData", "localData[" + std::to_string(i) + "].localCode",
                  "no language \"" + rows[i].localCode + "\" in " + kSheet);
}

}  // namespace game::check
