#pragma once
// Modal scripts: what a user does in a modal dialog when no user is at the screen. A script is
// installed for a dialog class (optionally for one template id) and is used by the next dialog of
// that class that opens; scripts of one class are used in the order installed. A script acts
// through the user actions (UserActions.h) and ends its dialog; it may install scripts for nested
// dialogs and queue message-box answers, which then run inside it.
//
// The modal loop pumps the queue, runs the dialog's script, pumps again, and then:
// - a dialog the script did not end is a fault (reported, then ended with IDCANCEL);
// - a dialog without a script waits for input from the on-screen front end, or, with none, is a
//   fault and ends with IDCANCEL.
// Faults go to the handler of UiChecks.h (tests fail; a program run carries on).

#include "platform/core/Types.h"

#include <functional>
#include <vector>
#include <typeindex>
#include <typeinfo>

class CDialog;

class CModalScripts
{
public:
    typedef std::function<void(CDialog& dialog)> Script;

    static CModalScripts& Instance();

    // nTemplateID 0 takes any template of the class.
    void Add(const std::type_info& dialogClass, Script script, UINT nTemplateID = 0);
    // A script for the next dialog that the test accepts, of whatever class (a script file that
    // names a dialog by its template id or class name).
    void AddMatching(std::function<bool(const CDialog& dialog)> matches, Script script);
    // Removes and returns the script for this dialog, or an empty one.
    Script Take(const CDialog& dialog);
    // Whether a script waits for this dialog (Take would return one; it stays installed).
    bool Has(const CDialog& dialog) const;
    size_t Pending() const;
    void Clear();

private:
    struct Entry
    {
        std::type_index type;
        UINT nTemplateID;
        Script script;
        std::function<bool(const CDialog& dialog)> matches; // set instead of a class

    };
    static bool Matches(const Entry& entry, const CDialog& dialog, const std::type_index& type);
    std::vector<Entry> m_entries;
};

// Installs a script for dialogs of class TDialog.
template <class TDialog>
void AfxScriptDialog(std::function<void(TDialog& dialog)> script, UINT nTemplateID = 0)
{
    CModalScripts::Instance().Add(
        typeid(TDialog), [script](CDialog& dialog) { script(static_cast<TDialog&>(dialog)); }, nTemplateID);
}

// The modal loop of a dialog (see above); returns when the dialog has ended.
void AfxRunModalLoop(CDialog* pDialog);
// The dialogs running modally now, innermost last.
const std::vector<CDialog*>& AfxGetModalDialogs();
