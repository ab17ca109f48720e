#include "platform/ui/ImageList.h"

#include "platform/ui/Resources.h"

#include <map>
#include <memory>

namespace {

struct ImageListEntry
{
    ImageListData data;
    CImageList* owner = nullptr;
};

// Handles are numbers that are never used twice, so a stale handle finds nothing.
std::map<HIMAGELIST, ImageListEntry>& ImageLists()
{
    static std::map<HIMAGELIST, ImageListEntry> lists;
    return lists;
}

ImageListEntry* FindList(HIMAGELIST himl)
{
    auto found = ImageLists().find(himl);
    return found == ImageLists().end() ? nullptr : &found->second;
}

// An icon handle names the program's icon resource it was loaded from.
bool IsProgramIcon(HICON hIcon)
{
    UINT_PTR id = reinterpret_cast<UINT_PTR>(hIcon);
    return hIcon && IS_INTRESOURCE(id) && FindResource(nullptr, MAKEINTRESOURCE(id), RT_GROUP_ICON) != nullptr;
}

} // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow)
{
    if (cx <= 0 || cy <= 0 || cInitial < 0 || cGrow < 0)
        return nullptr;
    static UINT_PTR nextHandle = 0x4000;
    HIMAGELIST himl = reinterpret_cast<HIMAGELIST>(++nextHandle);
    ImageListEntry& entry = ImageLists()[himl];
    entry.data.cx = cx;
    entry.data.cy = cy;
    entry.data.flags = flags;
    entry.data.images.reserve((size_t)cInitial);
    return himl;
}

BOOL ImageList_Destroy(HIMAGELIST himl)
{
    return ImageLists().erase(himl) ? TRUE : FALSE;
}

int ImageList_ReplaceIcon(HIMAGELIST himl, int nIndex, HICON hIcon)
{
    ImageListEntry* entry = FindList(himl);
    if (!entry || !IsProgramIcon(hIcon))
        return -1;
    std::vector<HICON>& images = entry->data.images;
    if (nIndex == -1) {
        images.push_back(hIcon);
        return (int)images.size() - 1;
    }
    if (nIndex < 0 || nIndex >= (int)images.size())
        return -1;
    images[(size_t)nIndex] = hIcon;
    return nIndex;
}

int ImageList_AddIcon(HIMAGELIST himl, HICON hIcon)
{
    return ImageList_ReplaceIcon(himl, -1, hIcon);
}

int ImageList_GetImageCount(HIMAGELIST himl)
{
    ImageListEntry* entry = FindList(himl);
    return entry ? (int)entry->data.images.size() : 0;
}

COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk)
{
    ImageListEntry* entry = FindList(himl);
    if (!entry)
        return CLR_NONE;
    COLORREF previous = entry->data.bkColor;
    entry->data.bkColor = clrBk;
    return previous;
}

COLORREF ImageList_GetBkColor(HIMAGELIST himl)
{
    ImageListEntry* entry = FindList(himl);
    return entry ? entry->data.bkColor : CLR_NONE;
}

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy)
{
    ImageListEntry* entry = FindList(himl);
    if (!entry || !cx || !cy)
        return FALSE;
    *cx = entry->data.cx;
    *cy = entry->data.cy;
    return TRUE;
}

const ImageListData* AfxGetImageListData(HIMAGELIST himl)
{
    ImageListEntry* entry = FindList(himl);
    return entry ? &entry->data : nullptr;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    if (m_hImageList)
        return FALSE;
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return FALSE;
    return ImageList_Destroy(Detach());
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    ImageListEntry* entry = FindList(hImageList);
    if (!entry || m_hImageList)
        return FALSE;
    m_hImageList = hImageList;
    entry->owner = this;
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST himl = m_hImageList;
    if (ImageListEntry* entry = FindList(himl))
        entry->owner = nullptr;
    m_hImageList = nullptr;
    return himl;
}

CImageList* CImageList::FromHandle(HIMAGELIST hImageList)
{
    ImageListEntry* entry = FindList(hImageList);
    return entry ? entry->owner : nullptr;
}
