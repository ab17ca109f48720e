// Pictures in controls: a picture static paints the resource its text names, an owner-drawn button
// is painted by its class's DrawItem and still clicks and takes the focus, and an icon drawn with
// DrawIcon keeps its own size.

#include "platform/ui/BitmapResource.h"
#include "platform/ui/Button.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Static.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/TestParentWnd_test.h"
#include "platform/testdata/resource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The bytes of the file the resource script names for the resource.
std::vector<unsigned char> ResourceBytes(LPCTSTR type, UINT id)
{
    HRSRC hInfo = FindResource(nullptr, MAKEINTRESOURCE(id), type);
    if (!hInfo)
        return {};
    const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, hInfo)));
    return std::vector<unsigned char>(data, data + SizeofResource(nullptr, hInfo));
}

// The display list of the window's next paint.
CDisplayList PaintOf(CWnd& wnd)
{
    CDisplayList painted;
    AfxSetPaintObserver([&](HWND hWnd, const CDisplayList& list) {
        if (hWnd == wnd.m_hWnd)
            painted = list;
    });
    wnd.Invalidate();
    wnd.SendMessage(WM_PAINT);
    AfxSetPaintObserver(nullptr);
    return painted;
}

} // namespace

TEST(PictureControls, PictureStaticPaintsTheResourceItsTextNames)
{
    struct Case
    {
        const char* name;
        DWORD style;
        const char* text;
        LPCTSTR type;      // the resource whose bytes are painted; null: nothing painted
        UINT id;
        RECT rect;         // where they are painted
    };
    const RECT client = {0, 0, 40, 30};
    const Case cases[] = {
        {"icon at its own size", SS_ICON, "#703", RT_GROUP_ICON, IDI_SAVE16, {0, 0, 16, 16}},
        {"bitmap stretched", SS_BITMAP, "#700", RT_BITMAP, IDB_TINY, client},
        {"JPEG stretched", SS_BITMAP, "#704", "JPEG", IDJ_PHOTO, client},
        {"an icon in a bitmap static keeps its size", SS_BITMAP, "#703", RT_GROUP_ICON, IDI_SAVE16, {0, 0, 16, 16}},
        {"unknown name", SS_BITMAP, "#9999", nullptr, 0, {}},
        {"no name", SS_ICON, "", nullptr, 0, {}},
        {"a text static is left to the screen", SS_LEFT, "#700", nullptr, 0, {}},
    };
    TestParentWnd parent;
    for (const Case& c : cases) {
        CStatic picture;
        ASSERT_TRUE(picture.Create(c.text, WS_CHILD | WS_VISIBLE | c.style, client, &parent, 10));
        CDisplayList list = PaintOf(picture);
        if (!c.type) {
            EXPECT_EQ(list.GetCount(), 0) << c.name << "\n" << list.Dump();
            continue;
        }
        ASSERT_EQ(list.GetCount(), 1) << c.name;
        EXPECT_EQ(list[0].kind, DrawCall::Bitmap) << c.name;
        EXPECT_EQ(CRect(list[0].rect), CRect(c.rect)) << c.name;
        ASSERT_TRUE(list[0].bitmap) << c.name;
        EXPECT_FALSE(list[0].bitmap->encoded.empty()) << c.name;
        EXPECT_EQ(list[0].bitmap->encoded, ResourceBytes(c.type, c.id)) << c.name;
    }
}

namespace {

// An owner-drawn button that draws a face, its icon and a frame while focused, as a picture
// button class does.
class CIconButton : public CButton
{
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        CDC* pDC = CDC::FromHandle(item->hDC);
        m_states.push_back(item->itemState);
        pDC->FillSolidRect(&item->rcItem, (item->itemState & ODS_SELECTED) ? RGB(128, 128, 128) : RGB(192, 192, 192));
        pDC->DrawIcon(2, 2, reinterpret_cast<HICON>((UINT_PTR)IDI_SAVE16));
        if (item->itemState & ODS_FOCUS)
            pDC->DrawFocusRect(&item->rcItem);
    }
    std::vector<UINT> m_states;
};

class ClickParent : public TestParentWnd
{
public:
    void OnSave() { ++m_clicks; }
    int m_clicks = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClickParent, TestParentWnd)
    ON_BN_CLICKED(20, OnSave)
END_MESSAGE_MAP()

} // namespace

// The button becomes owner-drawn after it was made (as a picture button class subclassing a
// template's button does); it is painted by DrawItem with its state, and still clicks and takes
// the focus.
TEST(PictureControls, OwnerDrawnButtonIsPaintedByDrawItemAndStillClicks)
{
    ClickParent parent;
    CIconButton button;
    ASSERT_TRUE(button.Create("Save", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(10, 10, 60, 40), &parent, 20));
    EXPECT_EQ(PaintOf(button).GetCount(), 0); // a plain button is left to the screen
    button.ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);

    CDisplayList list = PaintOf(button);
    ASSERT_EQ(button.m_states, std::vector<UINT>{0});
    ASSERT_EQ(list.GetCount(), 2) << list.Dump();
    EXPECT_EQ(list[0].kind, DrawCall::FillRect);
    EXPECT_EQ(list[1].kind, DrawCall::Bitmap);
    EXPECT_EQ(CRect(list[1].rect), CRect(2, 2, 18, 18));
    EXPECT_EQ(list[1].bitmap->encoded.size(), 1150u); // the icon file's bytes

    ASSERT_TRUE(UserClick(button.m_hWnd));
    EXPECT_EQ(parent.m_clicks, 1);
    EXPECT_EQ(CWnd::GetFocus(), &button);
    PaintOf(button);
    EXPECT_EQ(button.m_states.back(), (UINT)ODS_FOCUS);

    button.EnableWindow(FALSE);
    PaintOf(button);
    EXPECT_EQ(button.m_states.back() & ODS_DISABLED, (UINT)ODS_DISABLED);
    EXPECT_FALSE(UserClick(button.m_hWnd));
    EXPECT_EQ(parent.m_clicks, 1);
}

TEST(PictureControls, DrawIconKeepsTheIconsSizeAndRefusesOtherResources)
{
    CDC dc;
    EXPECT_TRUE(dc.DrawIcon(5, 6, reinterpret_cast<HICON>((UINT_PTR)IDI_SAVE16)));
    EXPECT_FALSE(dc.DrawIcon(5, 6, reinterpret_cast<HICON>((UINT_PTR)IDB_TINY)));
    EXPECT_FALSE(dc.DrawIcon(5, 6, nullptr));
    ASSERT_EQ(dc.GetDisplayList().GetCount(), 1);
    EXPECT_EQ(CRect(dc.GetDisplayList()[0].rect), CRect(5, 6, 21, 22));
    EXPECT_EQ(AfxLoadResourcePicture(MAKEINTRESOURCE(IDI_SAVE16), RT_ICON),
              AfxLoadResourcePicture("#703", RT_GROUP_ICON)); // one picture, kept
}
