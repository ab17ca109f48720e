#pragma once
// Passwords are kept as salted, slow hashes, never as the text typed: PBKDF2 with HMAC-SHA-256
// (OpenSSL) over a random salt of 16 bytes, kept as one text that says how it was made, so that a
// later program can still check it when the number of rounds grows:
//     pbkdf2-sha256$<rounds>$<salt, hexadecimal>$<hash of 32 bytes, hexadecimal>
// 118 characters with the present number of rounds: it fits a text column of 255.

#include "platform/core/String.h"

// The rounds of a new hash.
constexpr int PASSWORD_HASH_ROUNDS = 600000;

// The text to keep for a password: its hash under a new random salt. Throws a CResourceException
// when the system gives no random bytes.
CString AfxHashPassword(const CString& password);

// Whether the password typed is the one the kept text was made from; the hashes are compared in
// constant time. An empty password, an empty kept text and a text that is no hash of this kind
// (a password once kept as typed, the empty password of a first user, a hash of rounds far from
// PASSWORD_HASH_ROUNDS) match nothing. A password typed is hashed whatever is kept, with the
// rounds of a new hash where the kept text gives none to take: a check against no hash (the row
// of a user name that no row holds) takes as long as one against a kept hash, so that the time of
// an answer does not tell which user names are kept.
BOOL AfxPasswordMatches(const CString& typed, const CString& kept);
