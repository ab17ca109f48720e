#pragma once
// Helpers for the platform core's tests, beside the shared temporary folder.

#include "platform/core/Path.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Whole-file reads and writes that do not go through the code under test.
inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    ASSERT_TRUE(WriteFileBytes(path.c_str(), bytes)) << path;
}

inline std::string ReadBytes(const std::string& path)
{
    return ReadFileBytes(path.c_str());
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
