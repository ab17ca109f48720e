#include "common/FileCopier.h"

#include "common/FileUtilities.h"
#include "common/UserReport.h"
#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <cerrno>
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
        ReportFileNotWritten(destination, errno);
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
    // The copies are model files: the journal of the bytes being replaced is set aside before the
    // new file takes the name, and a source kept together with its own journal brings it along.
    if (!CommitDatabaseCopy(out, destination) || !CopyDatabaseJournal(source, destination)) {
        ReportFileNotWritten(destination, errno);
        return FALSE;
    }
    return TRUE;
}
