#pragma once
// Fixed values of the whole game, and the two look-ups built on them.

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct VelaConst {
    // Folder prefix and extension of the shipped data files.
    static constexpr std::string_view resourceFileDataPath = "data/";
    static constexpr std::string_view fileExtString = ".bytes";
    // Defaults of the file store's cipher key and initialisation vector; the deployment
    // configuration may replace them, so read them from the store's settings, not from here.
    static constexpr std::string_view encryptKey1 = "Tq7!Lm2$";
    static constexpr std::string_view encryptKey2 = "Wp9#Hx4&";

    static constexpr float ratePopTime = 300.0f;      // seconds of play before the rate prompt
    static constexpr int enlargerBonusTime = 10;      // minutes of one target-enlarger bonus
    static constexpr float enlargetScale = 1.5f;      // target scale while the enlarger runs
    static constexpr int freeAdCoinIntervalMin = 10;  // minutes between two free-coin videos
    static constexpr int freeAdCoinNum = 250;         // coins of one free-coin video
    static constexpr int bonusCoinPerPiles = 10;      // coins per pile before any clear
    static constexpr float bowDefaultMoveSpeed = 35.0f;
    static constexpr float bonusPileDist = 20.0f;
    static constexpr int animalTargetBullseyeScore = 14;
    static constexpr int bullsEyeBonus = 10;

    // Coins per broken bonus pile after the round has been cleared bonusClearNum times: a third
    // less for each clear, rounded up, and 1 from the fifth clear on.
    static int GetBonusCoinPerPiles(int bonusClearNum);

    // The games service's identifier of leaderboard 0 to 4, from the deployment configuration
    // ("/gamesService/leaderboards/<n>"). Nothing for any other number or for an entry that is
    // missing, not text or empty.
    static std::optional<std::string> GetLeaderID(int type);
};

}  // namespace game
