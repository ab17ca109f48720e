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

#include <sys/stat.h>

namespace {

const int kCopyBlockSize = 10240;

struct FileCopierFileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};

} // namespace

BOOL CFileCopier::OnSourceOpenError()
{
    AfxMessageBox(IDS_CANNOT_OPEN_SOURCE_FILE, MB_OK);
    return 0;
}

BOOL CFileCopier::Failed(const CString& report)
{
    m_strFailure = report;
    if (m_bReportFailure)
        ReportAndLog(report);
    return FALSE;
}

BOOL CFileCopier::Copy(const CString& source, const CString& destination)
{
    m_strSourcePath = source;
    m_strDestinationPath = destination;
    m_strFailure.Empty();

    FILE* opened = nullptr;
    for (;;) {
        opened = AfxFopen(source, "rb");
        if (opened)
            break;
        const int error = errno;
        // A caller that tells the failure in its own box is not asked to retry in another.
        if (!m_bReportFailure || !OnSourceOpenError()) {
            m_strFailure = FileNotReadText(source, error);
            return FALSE;
        }
    }
    std::unique_ptr<FILE, FileCopierFileCloser> in(opened);

    // Each failure names the file and the system's own reason: a full disk and a read-only
    // folder say so, in place of a word that leaves the user to guess which file and why.
    CReplacementFile out;
    if (!out.Open(destination))
        return Failed(FileNotWrittenText(destination, errno));
    struct stat sourceStatus;
    if (m_bSourcePermissions && !out.ReplacesAFile() && ::fstat(::fileno(in.get()), &sourceStatus) == 0)
        out.SetPermissions((unsigned)(sourceStatus.st_mode & 0777));

    std::unique_ptr<char[]> block(new char[kCopyBlockSize + 1]);
    for (;;) {
        size_t read = std::fread(block.get(), 1, kCopyBlockSize, in.get());
        if (read == 0 && std::ferror(in.get()))
            return Failed(FileNotReadText(source, errno));
        if (read > 0 && std::fwrite(block.get(), 1, read, out.GetStream()) < read)
            return Failed(FileNotWrittenText(destination, errno));
        if (read < (size_t)kCopyBlockSize)
            break;
    }
    if (!out.Finish())
        return Failed(FileNotWrittenText(destination, errno));
    // The copies are model files: the journal of the bytes being replaced is set aside before the
    // new file takes the name, and a source kept together with its own journal brings it along.
    if (!CommitDatabaseCopy(out, destination) || !CopyDatabaseJournal(source, destination))
        return Failed(FileNotWrittenText(destination, errno));
    return TRUE;
}
