#pragma once
// Shared by the language component tests: the UI test engine with the game's real tuning
// record served as the data singleton's, and the shared localization table put back to
// English afterwards.

#include "engine/base/DateTime.h"
#include "engine/ui/UiTestSupport.h"
#include "game/content/AppData.h"
#include "game/content/Localization.h"
#include "game/profile/AttendanceHosts.h"
#include "game/ui/LanguageTypes.h"
#include "support/RealContent.h"

namespace ui_test {

// Only the tuning record is asked of the data singleton here.
class TuningOnlyData : public game::DataHost {
public:
    explicit TuningOnlyData(const game::AppData& appData) : appData_(appData) {}
    game::UserData* LiveUserData() override { return nullptr; }
    const game::AppData& LiveAppData() const override { return appData_; }
    eng::TimeSpan& TimeDiffToPDT() override { return offset_; }
    void SaveUserData() override {}
    void ClearDailyRankCache() override {}

private:
    const game::AppData& appData_;
    eng::TimeSpan offset_;
};

class LanguageUiTest : public UiTest {
protected:
    LanguageUiTest() {
        game::registerLanguageTypes();
        game::Localization::shared().setLanguage(game::Localization::kEnglish);
        game::DataHost::install(&data);
    }
    ~LanguageUiTest() override {
        game::DataHost::install(nullptr);
        game::Localization::shared().setLanguage(game::Localization::kEnglish);
    }
    static void setLanguage(const std::string& code) { game::Localization::shared().setLanguage(code); }

    TuningOnlyData data{testsupport::realContent()};
};

}  // namespace ui_test
