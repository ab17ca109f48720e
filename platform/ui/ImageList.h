#pragma once
// CImageList: a list of equally sized images that a tree control draws beside its items. Headless,
// an image is the icon handle it was made from (an icon resource of the program); the on-screen
// front end draws that icon scaled to the list's size on the list's background colour.

#include "platform/core/Object.h"
#include "platform/core/Types.h"

#include <vector>

DECLARE_AFX_HANDLE(HIMAGELIST);

// Creation flags. The colour depth is kept but changes nothing here.
#define ILC_MASK 0x0001
#define ILC_COLOR 0x0000
#define ILC_COLORDDB 0x00FE
#define ILC_COLOR4 0x0004
#define ILC_COLOR8 0x0008
#define ILC_COLOR16 0x0010
#define ILC_COLOR24 0x0018
#define ILC_COLOR32 0x0020

// No background colour: the images are drawn transparently.
#define CLR_NONE 0xFFFFFFFFL
#define CLR_DEFAULT 0xFF000000L

// What an image list holds, for the front end that draws it.
struct ImageListData
{
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    COLORREF bkColor = CLR_NONE;
    std::vector<HICON> images;
};

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow);
BOOL ImageList_Destroy(HIMAGELIST himl);
// Appends a copy of the icon (nIndex -1) or replaces image nIndex; the index, or -1 when the icon
// is not one of the program's icon resources or the index is out of range.
int ImageList_ReplaceIcon(HIMAGELIST himl, int nIndex, HICON hIcon);
int ImageList_AddIcon(HIMAGELIST himl, HICON hIcon);
int ImageList_GetImageCount(HIMAGELIST himl);
COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk);
COLORREF ImageList_GetBkColor(HIMAGELIST himl);
BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);
// The list behind a handle, or NULL for a handle that is not (or no longer) an image list.
const ImageListData* AfxGetImageListData(HIMAGELIST himl);

// The class library's wrapper; it owns its list: the destructor destroys it.
class CImageList : public CObject
{
public:
    CImageList() = default;
    ~CImageList() override { DeleteImageList(); }

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL DeleteImageList();
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();

    int Add(HICON hIcon) { return ImageList_AddIcon(m_hImageList, hIcon); }
    int Replace(int nImage, HICON hIcon) { return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon); }
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    COLORREF SetBkColor(COLORREF cr) { return ImageList_SetBkColor(m_hImageList, cr); }
    COLORREF GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }

    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }
    // The object that holds the list, or NULL when no CImageList holds it.
    static CImageList* FromHandle(HIMAGELIST hImageList);

    HIMAGELIST m_hImageList = nullptr;
};
