#include "testing/SystemPasswordProbe.h"

#include "platform/core/Path.h"
#include "testing/SystemWebProgram.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

PasswordHashProbe::PasswordHashProbe()
    : m_record(NormalizePath(AfxGetTempFolder() + "/password_hashes_derived.txt").GetString())
{
    std::remove(m_record.c_str());
}

std::vector<std::string> PasswordHashProbe::Environment() const
{
    // A sanitizer build's runtime wants to come first among the program's libraries; the probe
    // uses nothing of it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    return {std::string("LD_PRELOAD=") + ORVO_PBKDF2_PROBE_LIBRARY, "ORVO_PBKDF2_PROBE=" + m_record,
            "ASAN_OPTIONS=" + std::string(asan && *asan ? std::string(asan) + ":" : "") + "verify_asan_link_order=0"};
}

std::string PasswordHashProbe::ShellEnvironment() const
{
    std::string text;
    for (const std::string& variable : Environment()) {
        const size_t equal = variable.find('=');
        text += variable.substr(0, equal + 1) + ShellQuote(variable.substr(equal + 1)) + " ";
    }
    return text;
}

std::vector<int> PasswordHashProbe::TakeRounds()
{
    std::vector<int> rounds;
    {
        std::ifstream in(m_record);
        for (int value; in >> value;)
            rounds.push_back(value);
    }
    std::remove(m_record.c_str());
    return rounds;
}
