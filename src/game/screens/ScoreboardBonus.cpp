/*
 * Redraws the bonus round's labels from the current game data and remembers the board last
 * created, so that callers can reach it without a reference. Refresh writes only the latest shot's
 * count and must therefore run after each shot, or that label misses its number.
 */
#include "game/screens/ScoreboardBonus.h"

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/match/DataClass.h"
#include "game/screens/ScreenParts.h"

namespace game {

namespace {

eng::Ref<ScoreboardBonus>& instance() {
    static eng::Ref<ScoreboardBonus> board;
    return board;
}

}  // namespace

ScoreboardBonus* ScoreboardBonus::Instance() {
    return instance().get();
}

void ScoreboardBonus::onCreate() {
    instance() = this;
}

void ScoreboardBonus::Refresh() {
    DataClass* data = DataClass::Instance();
    if (!data) return;
    const GameData& g = data->gameData;
    const int shots = g.currentShotCount;
    for (std::size_t i = 0; i < canBreakCount.size(); ++i) {
        const int shot = static_cast<int>(i);
        // With currentShotCount 2, label 0 is left alone, label 1 takes the count and later labels
        // read "-".
        if (shot >= shots)
            SetLabel(canBreakCount[i], "-");
        else if (shot == shots - 1)
            SetLabel(canBreakCount[i], std::to_string(g.BreakPilesNum()));
    }
    SetLabel(totalBreakCount, std::to_string(g.totalBreakPilesNum.get()));
}

void describe(eng::TypeBuilder<ScoreboardBonus>& t) {
    t.name("ScoreboardBonus");
    t.field("canBreakCount", &ScoreboardBonus::canBreakCount);
    t.field("totalBreakCount", &ScoreboardBonus::totalBreakCount);
    t.method("Refresh", &ScoreboardBonus::Refresh);
}

}  // namespace game
