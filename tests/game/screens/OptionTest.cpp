// The options panel's language button: the cycle and its way back to English.

#include <gtest/gtest.h>

#include "game/screens/Option.h"

namespace {

TEST(OptionLanguages, TheButtonStepsThroughTheCycleAndBackToEnglish) {
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"english", "korean"}, {"korean", "french"}, {"spanish", "vietnamese"},
                 {"vietnamese", "english"}, {"klingon", "english"}, {"", "english"},
                 {"france", "german"}};  // the device's code for French stands where "french" does
    for (const auto& c : cases)
        EXPECT_EQ(game::Option::NextLanguage(c.from), c.to) << c.from;
    EXPECT_EQ(game::Option::LanguageCycle().size(), 10u);
}

}  // namespace
