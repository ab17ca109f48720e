#include "platform/ui/ModalScripts.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/UiChecks.h"
#include "platform/ui/WinThread.h"

#include <vector>

namespace {

std::vector<CDialog*>& ModalStack()
{
    static std::vector<CDialog*> stack;
    return stack;
}

CString DescribeDialog(const CDialog& dialog)
{
    CString text;
    text.Format("%s (template %u)", typeid(dialog).name(), dialog.GetTemplateID());
    return text;
}

} // namespace

CModalScripts& CModalScripts::Instance()
{
    static CModalScripts scripts;
    return scripts;
}

void CModalScripts::Add(const std::type_info& dialogClass, Script script, UINT nTemplateID)
{
    m_entries.push_back(Entry{std::type_index(dialogClass), nTemplateID, std::move(script), nullptr});
}

void CModalScripts::AddMatching(std::function<bool(const CDialog& dialog)> matches, Script script)
{
    m_entries.push_back(Entry{std::type_index(typeid(void)), 0, std::move(script), std::move(matches)});
}

CModalScripts::Script CModalScripts::Take(const CDialog& dialog)
{
    std::type_index type(typeid(dialog));
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        bool match = it->matches ? it->matches(dialog)
                                 : it->type == type && (it->nTemplateID == 0 || it->nTemplateID == dialog.GetTemplateID());
        if (match) {
            Script script = std::move(it->script);
            m_entries.erase(it);
            return script;
        }
    }
    return Script();
}

bool CModalScripts::Has(const CDialog& dialog) const
{
    std::type_index type(typeid(dialog));
    for (const Entry& entry : m_entries)
        if (entry.matches ? entry.matches(dialog)
                          : entry.type == type && (entry.nTemplateID == 0 || entry.nTemplateID == dialog.GetTemplateID()))
            return true;
    return false;
}

size_t CModalScripts::Pending() const
{
    return m_entries.size();
}

void CModalScripts::Clear()
{
    m_entries.clear();
}

const std::vector<CDialog*>& AfxGetModalDialogs()
{
    return ModalStack();
}

void AfxRunModalLoop(CDialog* pDialog)
{
    struct StackEntry
    {
        explicit StackEntry(CDialog* p) { ModalStack().push_back(p); }
        ~StackEntry() { ModalStack().pop_back(); }
    } entry(pDialog);

    AfxPumpPendingMessages();
    if (!pDialog->ContinueModal())
        return;
    if (CModalScripts::Script script = CModalScripts::Instance().Take(*pDialog)) {
        script(*pDialog);
        AfxPumpPendingMessages();
        if (pDialog->ContinueModal()) {
            AfxReportUiFault("the script of dialog " + DescribeDialog(*pDialog) + " returned without ending it");
            pDialog->EndDialog(IDCANCEL);
        }
        return;
    }
    while (pDialog->ContinueModal()) {
        if (!AfxWaitForInput()) {
            AfxReportUiFault("dialog " + DescribeDialog(*pDialog) + " opened without a script");
            pDialog->EndDialog(IDCANCEL);
            return;
        }
        AfxPumpPendingMessages();
    }
}
