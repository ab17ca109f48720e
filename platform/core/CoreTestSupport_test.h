#pragma once
// Helpers for the platform core's tests: a fresh folder under the test program's temporary
// folder, removed with everything in it at the end, and whole-file reads and writes that do not
// go through the code under test.

#include "platform/core/Path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = std::string(AfxGetTempFolder().GetString()) + "/core-XXXXXX";
        if (char* made = ::mkdtemp(pattern.data()))
            m_path = made;
        EXPECT_FALSE(m_path.empty()) << "cannot make a temporary folder";
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path joined with a relative name ("/" on disk).
    std::string Path(const std::string& name = "") const { return name.empty() ? m_path : m_path + "/" + name; }

private:
    std::string m_path;
};

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

inline void MakeFolder(const std::string& path)
{
    std::filesystem::create_directories(path);
}

// A guard for the file-operation tests: holds exactly one on-disk path while installed.
class HeldFile
{
public:
    explicit HeldFile(const std::string& diskPath)
    {
        HeldPath() = diskPath;
        AfxSetFileOperationGuard([](const CString& path) -> BOOL { return path.Str() == HeldPath(); });
    }
    ~HeldFile()
    {
        AfxSetFileOperationGuard(nullptr);
        HeldPath().clear();
    }

private:
    static std::string& HeldPath()
    {
        static std::string path;
        return path;
    }
};

// Sets (or, with NULL, removes) an environment variable for the life of the guard.
class EnvGuard
{
public:
    EnvGuard(const char* name, const char* value) : m_name(name)
    {
        const char* old = std::getenv(name);
        m_had = old != nullptr;
        if (old)
            m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvGuard()
    {
        if (m_had)
            ::setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            ::unsetenv(m_name.c_str());
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

private:
    std::string m_name;
    std::string m_old;
    bool m_had = false;
};
