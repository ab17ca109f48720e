#include "platform/sys/PasswordHash.h"

#include <gtest/gtest.h>

#include <string>

// A kept password is a self-describing hash that holds nothing of the text typed; only that text
// matches it, and two keepings of one password differ by their salts.
TEST(PasswordHash, AKeptPasswordMatchesOnlyTheTextTyped)
{
    const CString kept = AfxHashPassword("it's 密码");
    const std::string text = kept.GetString();
    EXPECT_EQ(text.rfind("pbkdf2-sha256$" + std::to_string(PASSWORD_HASH_ROUNDS) + "$", 0), 0u) << text;
    EXPECT_EQ(text.size(), 118u) << text;
    EXPECT_EQ(text.find("it's"), std::string::npos) << text;
    EXPECT_NE(AfxHashPassword("it's 密码"), kept);

    struct Case
    {
        const char* typed;
        BOOL matches;
    };
    const Case cases[] = {{"it's 密码", TRUE}, {"it's 密码 ", FALSE}, {"its 密码", FALSE}, {"", FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(AfxPasswordMatches(c.typed, kept), c.matches) << c.typed;
}

// What is no hash of ours matches nothing, not even the text it holds: an empty password (the
// first user's), a password kept as typed, a hash with a changed byte, and texts whose parts are
// missing, malformed or ask for rounds that would hold the program for minutes.
TEST(PasswordHash, AKeptTextThatIsNoHashMatchesNothing)
{
    const std::string good = AfxHashPassword("pw").GetString();
    std::string changed = good;
    changed.back() = changed.back() == '0' ? '1' : '0';
    const std::string salt = "00112233445566778899aabbccddeeff";
    const std::string hash(64, 'a');
    const std::string kept[] = {"",
                                "pw",
                                changed,
                                "pbkdf2-sha256$1000$" + salt,
                                "pbkdf2-sha1$1000$" + salt + "$" + hash,
                                "pbkdf2-sha256$$" + salt + "$" + hash,
                                "pbkdf2-sha256$-5$" + salt + "$" + hash,
                                "pbkdf2-sha256$99999999$" + salt + "$" + hash,
                                "pbkdf2-sha256$1000$xyz$" + hash,
                                "pbkdf2-sha256$1000$" + salt + "$" + hash.substr(2),
                                "pbkdf2-sha256$1000$" + salt + "$" + hash + "$"};
    for (const std::string& text : kept)
        EXPECT_FALSE(AfxPasswordMatches("pw", text.c_str())) << text;
    EXPECT_TRUE(AfxPasswordMatches("pw", good.c_str()));
}
