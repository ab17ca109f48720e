#include "platform/qt/QtFrontEnd.h"

#include "platform/qt/QtText.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A filter entry as Qt's chooser takes it: the description without a pattern list of its own,
// then the patterns in parentheses, blank-separated ("Model (*.qel *.mdb)").
QString QtNameFilter(const CFileDialog::FilterEntry& entry)
{
    QString description = AfxQtString(entry.description).trimmed();
    description.remove(QRegularExpression("\\s*\\([^()]*\\)\\s*$"));
    QStringList patterns;
    for (const QString& pattern : AfxQtString(entry.patterns).split(QRegularExpression("[;\\s]+"), Qt::SkipEmptyParts))
        patterns << pattern;
    if (patterns.isEmpty())
        patterns << "*";
    return QString("%1 (%2)").arg(description.isEmpty() ? patterns.join(' ') : description, patterns.join(' '));
}

} // namespace

BOOL CQtFrontEnd::PresentFileDialog(CFileDialog& dialog, CString& chosenPath)
{
    Flush();
    QWidget* owner = PeerWidget(GetActiveWindow());
    if (!owner && AfxGetMainWnd())
        owner = PeerWidget(AfxGetMainWnd()->m_hWnd);
    // Qt's own chooser, not the desktop's: the same list of files, folders and types everywhere.
    QFileDialog box(owner);
    box.setOption(QFileDialog::DontUseNativeDialog, true);
    const bool bOpen = dialog.IsOpenDialog() != FALSE;
    box.setAcceptMode(bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    box.setFileMode(bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The layer's save dialog asks before it replaces a file only when told to; so does Qt's.
    if (!(dialog.m_ofn.Flags & OFN_OVERWRITEPROMPT))
        box.setOption(QFileDialog::DontConfirmOverwrite, true);
    const CString title(dialog.m_ofn.lpstrTitle);
    box.setWindowTitle(title.IsEmpty() ? QString(bOpen ? "Open" : "Save As") : AfxQtString(title));
    box.setDirectory(AfxQtString(dialog.GetInitialFolder()));
    // A name typed without an extension gets the default one, as the layer's dialog gives it.
    box.setDefaultSuffix(AfxQtString(CString(dialog.m_ofn.lpstrDefExt)));

    QStringList filters;
    for (const CFileDialog::FilterEntry& entry : dialog.GetFilterEntries())
        filters << QtNameFilter(entry);
    if (!filters.isEmpty()) {
        box.setNameFilters(filters);
        const int index = dialog.m_ofn.nFilterIndex == 0 ? 0 : (int)dialog.m_ofn.nFilterIndex - 1;
        box.selectNameFilter(filters.value(index, filters.first()));
    }
    // An initial name is offered unless it is a pattern (which only filters the list).
    const CString initial(dialog.m_ofn.lpstrFile);
    if (!initial.IsEmpty() && initial.FindOneOf("*?") < 0)
        box.selectFile(AfxQtString(initial));

    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return FALSE;
    const int chosenType = filters.indexOf(box.selectedNameFilter());
    if (chosenType >= 0)
        dialog.m_ofn.nFilterIndex = (DWORD)chosenType + 1;
    const QByteArray path = box.selectedFiles().first().toUtf8();
    chosenPath = CString(path.constData(), (int)path.size());
    return TRUE;
}
