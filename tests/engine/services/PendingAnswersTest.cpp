/*
 * Checks the queue that holds callbacks until a later poll, counted either in frames or in
 * seconds.
 */
#include "engine/services/PendingAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PendingAnswers, DeliversOnLaterPollsInOrderAndNeverInsideTheCall) {
    eng::PendingAnswers answers;
    std::vector<std::string> heard;
    answers.post([&] { heard.push_back("a"); });
    // Three means the third poll, so this one is heard last although it was posted second.
    answers.post([&] { heard.push_back("late"); }, 3);
    answers.post([&] {
        heard.push_back("b");
        // Asking again from an answer waits for the next frame.
        answers.post([&] { heard.push_back("again"); });
    });
    EXPECT_TRUE(heard.empty());
    answers.poll(0.016);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    answers.poll(0.016);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "again"}));
    answers.poll(0.016);
    EXPECT_EQ(heard.back(), "late");
    EXPECT_TRUE(answers.empty());
}

TEST(PendingAnswers, TimedAnswersWaitForRealTime) {
    eng::PendingAnswers answers;
    int heard = 0;
    answers.postAfter(0.5, [&] { ++heard; });
    answers.poll(0.3);
    EXPECT_EQ(heard, 0);
    // 0.3 s is short of 0.5 s, but the two polls add up to 0.6 s and release the answer.
    answers.poll(0.3);
    EXPECT_EQ(heard, 1);
}

}  // namespace
