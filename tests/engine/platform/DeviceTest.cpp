/*
 * Checks how the device layer derives a two or three letter language code from locale text and
 * environment variables, and how the screen sleep choice reaches SDL. The language override and
 * the sleep choice are process-wide, so tests must clear or set them with care for the order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Device.h"

namespace {

TEST(Device, LanguageIsTheLeadingCodeOfTheLocale) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // The code ends at the first separator, must be letters and is lowercased: EN_us gives en. In
    // ja_JP! the bad character comes after the separator and does no harm, but in ja! it is part
    // of the code, so the result falls back to en.
    const Case cases[] = {
        {"fr_FR.UTF-8", "fr"}, {"de", "de"},    {"pt_BR", "pt"},  {"sr@latin", "sr"}, {"EN_us", "en"},
        {"fil_PH", "fil"},     {"es-MX", "es"}, {"", "en"},       {"C", "en"},        {"C.UTF-8", "en"},
        {"POSIX", "en"},       {"1a", "en"},    {"ja_JP!", "ja"}, {"ja!", "en"},      {"é_FR", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eng::device::languageFromLocale(c.locale), c.code) << c.locale;
}

class SystemLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        // Values from the machine or an earlier test would otherwise decide the result.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
            unsetenv(name);
    }
    void TearDown() override { eng::device::setSystemLanguage(std::nullopt); }
};

TEST_F(SystemLanguage, FollowsTheLocaleVariablesInPriorityOrder) {
    EXPECT_EQ(eng::device::systemLanguage(), "en");
    setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_EQ(eng::device::systemLanguage(), "ko");
    setenv("LC_MESSAGES", "vi_VN", 1);
    EXPECT_EQ(eng::device::systemLanguage(), "vi");
    setenv("LC_ALL", "", 1);  // set but empty does not count
    EXPECT_EQ(eng::device::systemLanguage(), "vi");
    // C is a real value, so unlike the empty string it hides LC_MESSAGES and gives en.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(eng::device::systemLanguage(), "en");
}

TEST_F(SystemLanguage, AnOverrideWinsUntilCleared) {
    setenv("LANG", "ru_RU", 1);
    // The override goes through the same reduction to a lowercase code as a locale.
    eng::device::setSystemLanguage("ID_id");
    EXPECT_EQ(eng::device::systemLanguage(), "id");
    eng::device::setSystemLanguage(std::nullopt);
    EXPECT_EQ(eng::device::systemLanguage(), "ru");
}

// The choice is kept before video runs and put into effect once it does, and on every change.
TEST(Device, ScreenSleepReachesTheVideoSystem) {
    using eng::device::ScreenSleep;
    EXPECT_EQ(eng::device::screenSleep(), ScreenSleep::Never) << "a game window keeps the screen awake";
    eng::device::setScreenSleep(ScreenSleep::SystemSetting);
    // SDL picks its driver at initialisation, so this must come first.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    eng::device::applyScreenSleep();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    eng::device::setScreenSleep(ScreenSleep::Never);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    eng::device::setScreenSleep(ScreenSleep::SystemSetting);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
