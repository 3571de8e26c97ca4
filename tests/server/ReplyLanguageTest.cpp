/*
 * Checks that the texts shown to a player follow the Accept-Language header while the reply codes
 * stay the same. A test sets acceptLanguage, which the fixture's Call hands to the server with
 * each later request, so it must be set before the requests it is for.
 */
#include <string>
#include <vector>

#include "server/ServerFixture.h"
#include "support/ChineseScript.h"

namespace {

class ReplyLanguageTest : public ServerFixture {
  protected:
    // The texts a player reads in the server's replies to a visitor: a refused order of each
    // kind (not bound yet) and the wallet's progress words.
    std::vector<std::string> PlayerTexts() {
        const std::string token = Login();
        return {As(token, "/game/create", {{"goods_id", 1}})["message"],
                As(token, "/ingot/create", {{"goods_id", 101}})["message"],
                As(token, "/user/cornucopia")["data"]["wallet"]["btn_text"]};
    }
};

}  // namespace

TEST_F(ReplyLanguageTest, TheTextsAPlayerReadsComeInTheLanguageTheClientAskedFor) {
    struct Case {
        const char* header;
        bool english;
    };
    // The first language listed decides: "EN;q=0.9, zh" is English in spite of its capitals and
    // weight, "zh, en" is not. "eng" shows that starting with "en" is not enough, and an empty
    // header gives Chinese.
    const Case cases[] = {{"", false},     {"zh-CN", false},       {"en", true},
                          {"en-GB", true}, {"EN;q=0.9, zh", true}, {"zh, en", false},
                          {"eng", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        acceptLanguage = c.header;
        for (const std::string& text : PlayerTexts()) {
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(HasChineseScript(text), !c.english) << text;
        }
    }
}

TEST_F(ReplyLanguageTest, AnEnglishRefusalKeepsItsCode) {
    const std::string token = Login();
    acceptLanguage = "en";
    const Json refused = As(token, "/game/create", {{"goods_id", 1}});
    EXPECT_EQ(refused["code"], 3004);
    EXPECT_EQ(refused["message"], "Bind WeChat first");
}
