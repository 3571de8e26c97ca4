/*
 * Runs JsonECPM::GetECPM over a table of reward texts and checks both the integer and the error
 * line, since a result of 0 alone does not show that the price was unreadable.
 */
#include "Vantro/Scripts/Ad/JsonECPM.h"

#include <gtest/gtest.h>

#include "Vantro/Scripts/AdsTestRun.h"

using vantro::JsonECPM;

TEST(JsonECPM, ReadsTheRoundedEcpmOfARewardText) {
    struct Case {
        const char* json;
        int ecpm;
        bool logged;
    };
    const Case cases[] = {
        {R"({"ecpm":"12.4","ecpmLevel":"A"})", 12, false},
        {R"({"ecpm":12.6})", 13, false},
        {R"({"ecpm":"2.5"})", 2, false},  // halves to even
        {R"({"ecpm":"3.5"})", 4, false},
        {R"({\"ecpm\":\"7\"})", 7, false},                 // backslashes removed
        {R"({"list":"[{"a":1}]","ecpm":"9"})", 9, false},  // quotes around a list removed
        {R"({"ecpmLevel":"A"})", 0, true},
        {R"({"ecpm":"abc"})", 0, true},
        {R"({"ecpm":null})", 0, true},
        {"not json", 0, true},
        {"", 0, true},
    };
    for (const Case& c : cases) {
        // A fresh run for each text keeps an error logged by one case from counting for the next.
        AdsTestRun run;
        EXPECT_EQ(JsonECPM::GetECPM(c.json), c.ecpm) << c.json;
        EXPECT_EQ(run.HasError("epcm null, error"), c.logged) << c.json;
    }
}
