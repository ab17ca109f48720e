#pragma once
// Passwords as a generated program keeps them, for the tests that read its database back: the
// kept text of a password to put into a row, and rows read back with their password column shown
// as the password its hash was made from. Each hash is made and recognised once per test program,
// since every one takes a slow key derivation.

#include <string>
#include <vector>

// The kept text (a salted hash) of the password, the same for the same password all through the
// test program; empty for an empty password.
std::string KeptPassword(const std::string& password);

// The rows (cells joined by "|") with the cell in the column shown as what it keeps: empty stays
// empty, a hash of KeptPassword or of one of the candidates shows as that password, any other
// hash as "(hash of another password)", and a text that is no hash as "(kept as typed: <text>)",
// so that a password kept in clear never passes for a kept one.
std::vector<std::string> RowsWithPasswordsShown(std::vector<std::string> rows, size_t column,
                                                const std::vector<std::string>& candidates = {});
