#include "platform/sys/PasswordHash.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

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

// A kept hash is checked only when its rounds are near those of a new hash: every hash kept so far
// has PASSWORD_HASH_ROUNDS, and a text asking for many times as many would hold the program for
// as many times as long (10,000,000 rounds took seconds a check), while one of a few rounds would
// make a kept password cheap to find. Each text is the true hash of its rounds.
TEST(PasswordHash, OnlyRoundsNearThoseOfANewHashAreChecked)
{
    const unsigned char salt[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    auto hex = [](const unsigned char* bytes, int count) {
        static const char digits[] = "0123456789abcdef";
        std::string text;
        for (int i = 0; i < count; ++i)
            text += std::string(1, digits[bytes[i] >> 4]) + digits[bytes[i] & 0xF];
        return text;
    };
    auto keptWith = [&](int rounds) {
        unsigned char hash[32];
        EXPECT_EQ(PKCS5_PBKDF2_HMAC("pw", 2, salt, sizeof salt, rounds, EVP_sha256(), sizeof hash, hash), 1);
        return "pbkdf2-sha256$" + std::to_string(rounds) + "$" + hex(salt, sizeof salt) + "$" + hex(hash, sizeof hash);
    };
    struct Case
    {
        int rounds;
        BOOL matches;
    };
    const Case cases[] = {{PASSWORD_HASH_ROUNDS / 2 - 1, FALSE},
                          {PASSWORD_HASH_ROUNDS / 2, TRUE},
                          {PASSWORD_HASH_ROUNDS, TRUE},
                          {PASSWORD_HASH_ROUNDS * 2, TRUE},
                          {PASSWORD_HASH_ROUNDS * 2 + 1, FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(AfxPasswordMatches("pw", keptWith(c.rounds).c_str()), c.matches) << c.rounds;
}
