// The colour edit window as a program without the tool sees it: its own keys, its English context
// menu and a double click that only selects; and the hooks that change each of them.

#include "platform/edit/ColorEditHooks.h"
#include "platform/edit/ColorEditWnd.h"

#include "platform/ui/CommandIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Resources.h"
#include "platform/ui/TestParentWnd_test.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/VirtualKeys.h"
#include "testing/OrvoTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class ColorEditWithoutToolTest : public OrvoTest
{
protected:
    ColorEditWithoutToolTest() { AfxSetColorEditHooks(ColorEditHooks()); }
    ~ColorEditWithoutToolTest() override
    {
        AfxSetColorEditHooks(ColorEditHooks());
        AfxSetPopupMenuPresenter(nullptr);
    }
    void Make(const char* text)
    {
        m_editor = std::make_unique<CColorEditWnd>(&m_host, CRect(0, 0, 400, 300), 0, 4, 100, "Courier New", TRUE);
        m_editor->SetColorizer(&m_colorizer);
        m_editor->SetText(text);
        m_editor->ClearUndo();
        m_editor->SetSel(0, 0, 0, 0);
        m_editor->SetFocus();
    }
    CString Text() const
    {
        CString text;
        m_editor->GetText(text);
        return text;
    }
    CPoint Cell(int col, int line) const
    {
        return CPoint(10 + col * m_editor->m_nCharWidth + 1, line * m_editor->m_nLineHeight + 2);
    }
    void Mouse(UINT message, CPoint point, UINT flags = 0) { UserMouse(m_editor->m_hWnd, message, point, flags); }
    // The context menu's items as (command, text), from a right click.
    std::vector<std::pair<UINT, CString>> ContextMenu()
    {
        std::vector<std::pair<UINT, CString>> items;
        AfxSetPopupMenuPresenter([&](HMENU hMenu, int, int) {
            for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
                UINT id = GetMenuItemID(hMenu, i);
                if (id == 0)
                    continue;
                char text[64] = {};
                GetMenuString(hMenu, id, text, sizeof text, MF_BYCOMMAND);
                items.push_back({id, text});
            }
            return 0u;
        });
        Mouse(WM_RBUTTONDOWN, Cell(1, 0), MK_RBUTTON);
        Mouse(WM_RBUTTONUP, Cell(1, 0));
        AfxSetPopupMenuPresenter(nullptr);
        return items;
    }

    TestParentWnd m_host;
    CColorizer m_colorizer;
    std::unique_ptr<CColorEditWnd> m_editor;
};

} // namespace

TEST_F(ColorEditWithoutToolTest, TheUsualKeysAndAnEnglishContextMenu)
{
    Make("abc");
    UserType(m_editor->m_hWnd, "x");
    EXPECT_EQ(Text(), "xabc");
    UserKey('Z', MK_CONTROL);
    EXPECT_EQ(Text(), "abc");
    UserKey('Y', MK_CONTROL);
    EXPECT_EQ(Text(), "xabc");
    UserKey('A', MK_CONTROL);
    EXPECT_EQ(m_editor->m_nAnchorCol, 0);
    EXPECT_EQ(m_editor->m_nCaretCol, 4);
    UserKey('X', MK_CONTROL);
    EXPECT_EQ(Text(), "");

    using Items = std::vector<std::pair<UINT, CString>>;
    EXPECT_EQ(ContextMenu(), (Items{{ID_EDIT_UNDO, "Undo"},
                                    {ID_EDIT_REDO, "Redo"},
                                    {ID_EDIT_CUT, "Cut"},
                                    {ID_EDIT_COPY, "&Copy"},
                                    {ID_EDIT_PASTE, "Paste"},
                                    {ID_EDIT_SELECT_ALL, "Select &All"}}));
    // A chosen item reaches the window.
    AfxQueuePopupMenuChoice(ID_EDIT_UNDO);
    Mouse(WM_RBUTTONDOWN, Cell(0, 0), MK_RBUTTON);
    Mouse(WM_RBUTTONUP, Cell(0, 0));
    EXPECT_EQ(Text(), "xabc");
}

TEST_F(ColorEditWithoutToolTest, ADoubleClickOnlySelectsTheWordWithoutAShowHook)
{
    Make("x = my_name2 + b");
    Mouse(WM_LBUTTONDBLCLK, Cell(7, 0), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, Cell(7, 0));
    EXPECT_EQ(m_editor->m_nCaretCol, 4);
    EXPECT_EQ(m_editor->m_nAnchorCol, 12);
    EXPECT_EQ(Text(), "x = my_name2 + b");
}

namespace {

CString g_shown;
BOOL ShowAndChange(CWnd*, CString& text, BOOL bReadOnly)
{
    g_shown = text;
    text = bReadOnly ? "refused" : "changed";
    return TRUE;
}
// Ctrl+Q selects everything; no other key.
HACCEL OneKey()
{
    static ResAcceleratorTable table{0, {ResAccelerator{FVIRTKEY | FCONTROL, 'Q', ID_EDIT_SELECT_ALL}}};
    return reinterpret_cast<HACCEL>(&table);
}
BOOL OneItemMenu(CMenu& menu)
{
    CMenu popup;
    menu.CreateMenu();
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_EDIT_COPY, "Kopieren");
    return menu.AppendMenu(MF_POPUP, (UINT_PTR)popup.Detach(), "Edit");
}

} // namespace

TEST_F(ColorEditWithoutToolTest, TheHooksGiveTheKeysTheMenuAndTheShowingOfTheText)
{
    ColorEditHooks hooks;
    hooks.pfnLoadKeys = OneKey;
    hooks.pfnLoadContextMenu = OneItemMenu;
    hooks.pfnShowWithNames = ShowAndChange;
    AfxSetColorEditHooks(hooks);
    Make("one two\nthree");
    // Ctrl+Q is the table's only key.
    UserKey('Q', MK_CONTROL);
    EXPECT_EQ(m_editor->m_nCaretLine, 1);
    EXPECT_EQ(m_editor->m_nCaretCol, 5);
    m_editor->SetSel(0, 0, 0, 0);
    using Items = std::vector<std::pair<UINT, CString>>;
    EXPECT_EQ(ContextMenu(), (Items{{ID_EDIT_COPY, "Kopieren"}}));

    Mouse(WM_LBUTTONDBLCLK, Cell(1, 0), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, Cell(1, 0));
    EXPECT_EQ(g_shown, "one two\nthree\n");
    EXPECT_EQ(Text(), "changed");
    // A read-only window shows the text and keeps it.
    m_editor->m_bReadOnly = 1;
    Mouse(WM_LBUTTONDBLCLK, Cell(1, 0), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, Cell(1, 0));
    EXPECT_EQ(Text(), "changed");
}
