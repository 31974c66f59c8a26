#pragma once
// The localization table: the sheet data/loc/strings.csv, a "key" column followed by one
// column per language code, and the look-up of a key in the current language.
// A text missing in the current language falls back to English; a key missing from the sheet
// gives the key itself, so a screen still shows something, and is reported once in the log.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Format.h"
#include "game/core/VelaAction.h"

namespace game {

class Localization {
public:
    static constexpr const char* kEnglish = "english";

    // The game's table. Empty (every look-up answers the key) until a sheet is installed.
    static Localization& shared();
    // Reads data/loc/strings.csv of the data folder into the shared table, keeping its
    // language and subscribers, and tells them.
    static void loadShared();

    // Reads a sheet; throws eng::DataError naming the file and line of what is wrong: no
    // "key" column, no "english" column, a repeated language or key, an empty key, a row
    // with more or fewer fields than the header.
    static Localization load(const std::filesystem::path& file);
    static Localization parse(std::string_view text, const std::string& source);

    // All later look-ups use this language, and OnLanguageChange tells the labels. A code
    // without a column of its own reads English; "french", the code the options screen cycles
    // through, reads the "france" column.
    void setLanguage(const std::string& code);
    // Whether two language codes name the same language ("french" and "france" do), so a
    // per-language row written for either serves both.
    static bool SameLanguage(const std::string& a, const std::string& b);
    VelaAction<> OnLanguageChange;
    const std::string& language() const { return language_; }
    bool hasLanguage(const std::string& code) const;
    const std::vector<std::string>& languages() const { return languages_; }

    bool hasKey(const std::string& key) const { return rows_.count(key) != 0; }
    // The text of the key in the current language, else in English, else the key itself
    // (a key without any text is reported once).
    std::string get(const std::string& key) const;
    // get(key) used as a composite format ("{0}", "{1:0.0}"). A format that does not fit its
    // arguments is reported and its text returned unformatted.
    std::string format(const std::string& key, std::initializer_list<eng::format::Arg> args) const;

    // The cell itself, empty when the key or the language has none (no fallback).
    std::string text(const std::string& key, const std::string& language) const;
    std::vector<std::string> keys() const;
    // Keys looked up that have no text (not even in English), since the table was made.
    const std::set<std::string>& missingKeys() const { return missing_; }

private:
    std::string column(const std::string& code) const;

    std::vector<std::string> languages_;                    // header order
    std::map<std::string, std::vector<std::string>> rows_;  // key -> text per language
    std::string language_ = kEnglish;
    mutable std::set<std::string> missing_;
};

}  // namespace game
