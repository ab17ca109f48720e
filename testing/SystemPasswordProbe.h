#pragma once
// What a generated program does to check a password, seen from outside: run with the environment
// of a PasswordHashProbe, the program records the rounds of every PBKDF2 hash it derives (the
// library testing/probes/Pbkdf2Probe.cpp, put before it with LD_PRELOAD), so that a test can tell
// that a password was hashed without timing anything.
//
//     PasswordHashProbe probe;
//     RunProgramHeadless(program, script, output, probe.Environment());
//     EXPECT_EQ(probe.TakeRounds(), std::vector<int>{PASSWORD_HASH_ROUNDS});

#include <string>
#include <vector>

class PasswordHashProbe
{
public:
    PasswordHashProbe();
    // The variables that put the probe before a program, "NAME=value" each.
    std::vector<std::string> Environment() const;
    // The same for a shell command line: "NAME='value' ...".
    std::string ShellEnvironment() const;
    // The rounds of each hash derived since the last call, in order.
    std::vector<int> TakeRounds();

private:
    std::string m_record;
};
