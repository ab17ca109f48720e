#pragma once
// CButtonTransferDlg: the Button Transfer Definition dialog, in which a button that leads to
// another web page (or form) gets its target address and the data it sends along. The caller
// presets the members, runs the dialog and writes the members back to its rows.
//
// The target data list names what the target needs, one target per entry; the transfer list
// holds, by position, the entry of the source form sent for each target ("Name:id", empty when
// none). The list box shows one line per target: the sent entry (ten blanks when none),
// "    -->  " and the target. The user picks an entry of the Send list and sets it on the selected
// line, clears a line, or has every line proposed by name (Match). OK hands the edited address,
// target data and transfer list back; Cancel leaves every member as the caller preset it.
//
// In automatic mode the dialog is never shown: a target data list left empty takes the data names
// of the target page, every target is matched by name and the dialog ends with IDOK.

#include "platform/ui/Dialog.h"

#include <vector>

class CButtonTransferDlg : public CDialog
{
public:
    explicit CButtonTransferDlg(CWnd* pParent = nullptr);

    // Shown as "Target Web Page Address:".
    CString m_strTargetAddress;
    // The data object of the workflow's process (or the form) and the button item.
    long m_nFormId = -1;
    long m_nButtonId = -1;
    // The sent entries joined with ";", one segment per target (an empty segment sends nothing).
    CString m_strTransferList;
    CString m_strTargetDataList;
    CString m_strListCaption;
    // The button kind text, e.g. "Button Transfer".
    CString m_strButtonKind;
    // In automatic mode the dialog completes its definition and closes itself.
    int m_bAutomaticMode = 0;

    // Automatic mode completes without a window; otherwise the dialog runs as usual.
    INT_PTR DoModal() override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPagePicked();
    void OnTargetDataChanged();
    void OnSet();
    void OnClear();
    void OnMatch();

    // Kind 0 when the source is a form with items, 1 when it is an object offering its members.
    int SourceKind() const;
    // The sent entry proposed by name for every target of the list, in order.
    std::vector<CString> MatchTargets(const std::vector<CString>& targets) const;
    // The targets of the target data box as it stands.
    std::vector<CString> EditedTargets() const;
    // Shows one line per target, keeping the selected line.
    void ShowLines();

    // The sent entries by position; a shorter target list keeps the later ones for when it grows.
    std::vector<CString> m_sent;

    DECLARE_MESSAGE_MAP()
};

// The address of a target page as the dialog shows it: lower case; a page of the project
// ("htm" or "html", no "://") lies in the project's "\WWW\" folder under its file name.
CString TargetPageAddress(CString address);
// The data names of the page Object whose show name is the page: the names of its members'
// members that are data, "_"-names and passwords left out, joined with ";". pageId is -1 when the
// model has no such page.
CString TargetPageDataNames(const CString& page, long& pageId);
