#pragma once
// The list of the files a writing run (a Generate) wrote, kept while a COutputRunFiles lives:
// each writer of the run notes a file once it has taken its name, and the run puts the listed
// files on the disk at its end (SyncRunFiles, generator/OutputFiles.h). The run's own list says
// which files it wrote, not their times: a clock set back during the run would date them before
// its start.

#include "platform/core/String.h"

#include <string>
#include <vector>

class COutputRunFiles
{
public:
    COutputRunFiles();
    ~COutputRunFiles();
    COutputRunFiles(const COutputRunFiles&) = delete;
    COutputRunFiles& operator=(const COutputRunFiles&) = delete;

    // The on-disk paths of the running run's files, in the order they were written (a file
    // written twice is there twice); empty while no run keeps a list.
    static const std::vector<std::string>& Listed();
};

// Notes a file the run wrote (written, renamed into place or copied); nothing while no run keeps
// a list.
void NoteRunFile(const CString& path);
