#include "common/FileCopier.h"

#include "common/FileUtilities.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <cstdio>
#include <memory>

namespace {

const int kCopyBlockSize = 10240;

struct FileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

} // namespace

BOOL CFileCopier::OnSourceOpenError()
{
    AfxMessageBox(IDS_CANNOT_OPEN_SOURCE_FILE, MB_OK);
    return 0;
}

BOOL CFileCopier::Copy(const CString& source, const CString& destination)
{
    m_strSourcePath = source;
    m_strDestinationPath = destination;

    FILE* opened = nullptr;
    for (;;) {
        opened = AfxFopen(source, "rb");
        if (opened)
            break;
        if (!OnSourceOpenError())
            return FALSE;
    }
    std::unique_ptr<FILE, FileCloser> in(opened);

    CReplacementFile out;
    if (!out.Open(destination)) {
        CString message;
        AfxFormatString1(message, IDS_CANNOT_CREATE_FILE, destination);
        AfxMessageBox(message, MB_OK);
        theApp.WriteLog(message);
        return FALSE;
    }

    std::unique_ptr<char[]> block(new char[kCopyBlockSize + 1]);
    for (;;) {
        size_t read = std::fread(block.get(), 1, kCopyBlockSize, in.get());
        if (read == 0 && std::ferror(in.get())) {
            AfxMessageBox(IDS_CANNOT_OPEN_SOURCE_FILE, MB_OK);
            return FALSE;
        }
        if (read > 0 && std::fwrite(block.get(), 1, read, out.GetStream()) < read) {
            AfxMessageBox(IDS_DISK_FULL, MB_OK);
            return FALSE;
        }
        if (read < (size_t)kCopyBlockSize)
            break;
    }
    if (!out.Finish()) {
        AfxMessageBox(IDS_DISK_FULL, MB_OK);
        return FALSE;
    }
    // The copies are model files: one copied with the journal of a write cut off in it is whole
    // only with that journal.
    if (!out.Commit() || !CopyDatabaseJournal(source, destination, TRUE)) {
        CString message;
        AfxFormatString1(message, IDS_CANNOT_CREATE_FILE, destination);
        AfxMessageBox(message, MB_OK);
        theApp.WriteLog(message);
        return FALSE;
    }
    return TRUE;
}
