// A box's answer in a failure message or a test's name reads as its button;
// gtest would otherwise print the bytes that hold it.
#include "platform/dialogs.h"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <vector>

using platform::Answer;

TEST(AnswerPrint, EachAnswerPrintsAsItsButton)
{
    EXPECT_EQ(testing::PrintToString(std::vector<Answer>{Answer::Ok, Answer::Cancel, Answer::Yes, Answer::No}),
              "{ Ok, Cancel, Yes, No }");
}

TEST(AnswerPrint, AFailedComparisonShowsBothAnswers)
{
    const Answer given = Answer::No;
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(given, Answer::Yes), "Which is: No");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(given, Answer::Yes), "Which is: Yes");
}
