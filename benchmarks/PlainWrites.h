#pragma once

// The floor of a benchmark that writes a project: the same files, by their path below the
// project's folder, written again with the C library into a folder of their own. Like the
// generator's folder, that folder is emptied before each run with the timing paused, so that the
// floor times the writing alone (the files made, their folders made, their bytes written) and
// never the unlinking of the run before.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

inline void TimePlainWrites(benchmark::State& state, const std::filesystem::path& folder,
                            const std::map<std::string, std::string>& files)
{
    size_t bytes = 0;
    for (const auto& file : files)
        bytes += file.second.size();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        state.ResumeTiming();
        for (const auto& [name, text] : files) {
            const std::filesystem::path path = folder / name;
            std::filesystem::create_directories(path.parent_path());
            std::FILE* file = std::fopen(path.c_str(), "wb");
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
    }
    state.counters["files"] = (double)files.size();
    state.counters["bytes"] = (double)bytes;
}
