#pragma once
// What the tests of the shared dialogs share: a fixture that runs them in the English interface
// with a fresh dialog-template table and scripted message boxes, and a list of model items that
// the test owns as a caller would.

#include "common/Globals.h"
#include "common/ListText.h"
#include "common/OrvoApp.h"
#include "model/ModelItem.h"
#include "platform/gdi/DC.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowApi.h"
#include "testing/DialogScript.h"
#include "testing/SystemEnglishTest.h"

#include <initializer_list>
#include <utility>
#include <vector>

class DialogTest : public EnglishTest
{
protected:
    void SetUp() override
    {
        EnglishTest::SetUp();
        m_workingPhase = theApp.m_nWorkingPhase;
        ResetDialogIdTable();
    }
    void TearDown() override
    {
        EnglishTest::TearDown();
        theApp.m_nWorkingPhase = m_workingPhase;
        ResetDialogIdTable();
    }

    // The text of a control of the running dialog.
    static CString ControlText(CWnd& dlg, int nID)
    {
        CString text;
        dlg.GetDlgItemText(nID, text);
        return text;
    }
    // The lines of a list box of the running dialog, top to bottom.
    static std::vector<CString> Lines(CWnd& dlg, int nID)
    {
        CListBox* pList = static_cast<CListBox*>(dlg.GetDlgItem(nID));
        std::vector<CString> lines;
        for (int i = 0; i < pList->GetCount(); ++i) {
            CString line;
            pList->GetText(i, line);
            lines.push_back(line);
        }
        return lines;
    }
    static bool Shown(CWnd& dlg, int nID) { return dlg.GetDlgItem(nID)->IsWindowVisible() != FALSE; }
    static bool Enabled(CWnd& dlg, int nID) { return dlg.GetDlgItem(nID)->IsWindowEnabled() != FALSE; }
    // The colour of the brush a control is painted with, and whether its text background is
    // transparent, as painting asks the dialog for them.
    static std::pair<COLORREF, bool> PaintColors(CWnd& dlg, int nID)
    {
        CDC dc;
        HBRUSH hBrush = AfxGetControlColors(dlg.GetDlgItem(nID)->m_hWnd, &dc);
        const GdiObjectData* data = AfxGetGdiObjectData((HGDIOBJ)hBrush);
        return {data ? data->color : (COLORREF)-1, dc.GetBkMode() == TRANSPARENT};
    }

private:
    int m_workingPhase = 0;
};

// An object list of items, owned and freed by the test as the dialogs' callers do.
class ItemList
{
public:
    struct Entry
    {
        const char* name;
        const char* secondText;
        long id;
        const char* firstExtra = "";
    };
    ItemList(std::initializer_list<Entry> entries)
    {
        for (const Entry& e : entries) {
            CModelItemEx* pItem = new CModelItemEx;
            pItem->m_strName = e.name;
            pItem->m_strSecondText = e.secondText;
            pItem->m_nID = e.id;
            pItem->m_strFirstExtra = e.firstExtra;
            m_list.AddTail(pItem);
        }
    }
    ~ItemList() { DeleteAllObjects(&m_list); }
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    CObList* Get() { return &m_list; }
    CModelItemEx* At(int index) { return static_cast<CModelItemEx*>(m_list.GetAt(m_list.FindIndex(index))); }

private:
    CObList m_list;
};
