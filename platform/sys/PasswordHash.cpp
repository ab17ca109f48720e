#include "platform/sys/PasswordHash.h"

#include "platform/core/Exception.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char kScheme[] = "pbkdf2-sha256";
const size_t kSaltBytes = 16;
const size_t kHashBytes = 32;
// The rounds of a kept hash that are taken: around those of a new hash (every hash kept so far has
// them), so that no kept text can ask for a check many times as long as a new hash takes (one of
// 10,000,000 rounds held a program for 15 seconds), nor pass with a check of a few rounds.
const long kFewestRounds = PASSWORD_HASH_ROUNDS / 2;
const long kMostRounds = PASSWORD_HASH_ROUNDS * 2L;

std::string Hex(const std::vector<unsigned char>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

bool FromHex(const std::string& text, std::vector<unsigned char>& bytes)
{
    if (text.empty() || text.size() % 2 != 0)
        return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        int value = 0;
        for (char c : {text[i], text[i + 1]}) {
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0)
                return false;
            value = value * 16 + digit;
        }
        bytes.push_back((unsigned char)value);
    }
    return true;
}

bool Derive(const CString& password, const std::vector<unsigned char>& salt, long rounds, size_t length,
            std::vector<unsigned char>& hash)
{
    hash.assign(length, 0);
    return PKCS5_PBKDF2_HMAC(password.GetString(), password.GetLength(), salt.data(), (int)salt.size(), (int)rounds,
                             EVP_sha256(), (int)length, hash.data()) == 1;
}

// The salt, rounds and hash of a kept text; false for a text that is no hash of ours (or
// one of rounds far from those of a new hash).
bool ReadKeptHash(const std::string& text, std::vector<unsigned char>& salt, long& rounds,
                  std::vector<unsigned char>& wanted)
{
    // The four parts between "$" marks.
    std::vector<std::string> parts;
    size_t begin = 0;
    for (size_t mark; (mark = text.find('$', begin)) != std::string::npos; begin = mark + 1)
        parts.push_back(text.substr(begin, mark - begin));
    parts.push_back(text.substr(begin));
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    const std::string& roundsText = parts[1];
    if (roundsText.empty() || roundsText.size() > 8 || roundsText.find_first_not_of("0123456789") != std::string::npos)
        return false;
    rounds = std::strtol(roundsText.c_str(), nullptr, 10);
    return rounds >= kFewestRounds && rounds <= kMostRounds && FromHex(parts[2], salt) && FromHex(parts[3], wanted) &&
           wanted.size() == kHashBytes;
}

} // namespace

CString AfxHashPassword(const CString& password)
{
    std::vector<unsigned char> salt(kSaltBytes), hash;
    if (RAND_bytes(salt.data(), (int)salt.size()) != 1 || !Derive(password, salt, PASSWORD_HASH_ROUNDS, kHashBytes, hash))
        AfxThrowResourceException();
    const std::string kept =
        std::string(kScheme) + "$" + std::to_string(PASSWORD_HASH_ROUNDS) + "$" + Hex(salt) + "$" + Hex(hash);
    return CString(kept.c_str());
}

BOOL AfxPasswordMatches(const CString& typed, const CString& kept)
{
    if (typed.IsEmpty())
        return FALSE;
    std::vector<unsigned char> salt, wanted, hash;
    long rounds = 0;
    if (!ReadKeptHash(kept.GetString(), salt, rounds, wanted)) {
        // Nothing to match: the password is hashed all the same, as a new hash is made.
        salt.assign(kSaltBytes, 0);
        Derive(typed, salt, PASSWORD_HASH_ROUNDS, kHashBytes, hash);
        return FALSE;
    }
    if (!Derive(typed, salt, rounds, wanted.size(), hash))
        return FALSE;
    return CRYPTO_memcmp(hash.data(), wanted.data(), wanted.size()) == 0;
}
