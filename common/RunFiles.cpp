#include "common/RunFiles.h"

#include "platform/core/Path.h"

namespace {

std::vector<std::string>* g_pRunFiles = nullptr;

} // namespace

COutputRunFiles::COutputRunFiles()
{
    delete g_pRunFiles;
    g_pRunFiles = new std::vector<std::string>();
}

COutputRunFiles::~COutputRunFiles()
{
    delete g_pRunFiles;
    g_pRunFiles = nullptr;
}

const std::vector<std::string>& COutputRunFiles::Listed()
{
    static const std::vector<std::string> none;
    return g_pRunFiles ? *g_pRunFiles : none;
}

void NoteRunFile(const CString& path)
{
    if (g_pRunFiles)
        g_pRunFiles->push_back(NormalizePath(path).Str());
}
