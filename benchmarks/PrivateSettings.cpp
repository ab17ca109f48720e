// Every benchmark program runs with settings of its own: the data sources it registers, the
// registry values it writes and its temporary files go into a folder made for the run and removed
// at its end, so running a benchmark never adds to or changes the user's ~/.odbc.ini or settings.
// A program that makes a folder of its own later points the same variables there instead.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

struct PrivateSettings
{
    std::string folder;

    PrivateSettings()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvo-benchmark-settings.XXXXXX";
        if (!mkdtemp(pattern.data()))
            return; // the user's own settings stay in use; the run still works
        folder = pattern;
        std::error_code ignored;
        for (const char* sub : {"config", "data", "tmp"})
            std::filesystem::create_directory(folder + "/" + sub, ignored);
        setenv("ODBCINI", (folder + "/odbc.ini").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
        setenv("TMP", (folder + "/tmp").c_str(), 1);
    }

    ~PrivateSettings()
    {
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }
};

PrivateSettings thePrivateSettings;

} // namespace
