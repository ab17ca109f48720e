#include "platform/ui/Resources.h"

#include "platform/ui/ResourceScript.h"

#include <cctype>
#include <cstdio>
#include <cstring>

CString ResourceError::Text() const
{
    CString text;
    text.Format("%s:%d: error: %s", file.GetString(), line, reason.GetString());
    return text;
}

BOOL CResourceTable::Parse(const AfxEmbeddedFile* files, size_t count)
{
    CResourceScriptParser parser(*this);
    return parser.Parse(files, count);
}

const CString* CResourceTable::FindString(UINT id) const
{
    auto found = m_strings.find(id);
    return found == m_strings.end() ? nullptr : &found->second;
}

const ResDialogTemplate* CResourceTable::FindDialog(UINT id) const
{
    auto found = m_dialogs.find(id);
    return found == m_dialogs.end() ? nullptr : &found->second;
}

const ResMenu* CResourceTable::FindMenu(UINT id) const
{
    auto found = m_menus.find(id);
    return found == m_menus.end() ? nullptr : &found->second;
}

const ResAcceleratorTable* CResourceTable::FindAccelerators(UINT id) const
{
    auto found = m_accelerators.find(id);
    return found == m_accelerators.end() ? nullptr : &found->second;
}

const ResToolBar* CResourceTable::FindToolBar(UINT id) const
{
    auto found = m_toolbars.find(id);
    return found == m_toolbars.end() ? nullptr : &found->second;
}

const ResCustom* CResourceTable::FindCustom(LPCTSTR type, LPCTSTR name) const
{
    if (!type || !name)
        return nullptr;
    auto found = m_custom.find({AfxResourceKey(type, TRUE).Str(), AfxResourceKey(name).Str()});
    return found == m_custom.end() ? nullptr : &found->second;
}

CString AfxResourceKey(LPCTSTR nameOrType, BOOL bType)
{
    long number = -1;
    if (IS_INTRESOURCE(nameOrType)) {
        number = (long)(UINT_PTR)nameOrType;
    } else if (nameOrType[0] == '#' && nameOrType[1] != '\0') {
        const char* p = nameOrType + 1;
        while (std::isdigit((unsigned char)*p))
            ++p;
        if (*p == '\0' && p - nameOrType <= 11)
            number = std::strtol(nameOrType + 1, nullptr, 10);
    }
    if (number < 0) {
        CString key(nameOrType);
        key.MakeUpper();
        return key;
    }
    if (bType && number == (long)(UINT_PTR)RT_ICON)
        number = (long)(UINT_PTR)RT_GROUP_ICON;
    if (bType && number == (long)(UINT_PTR)RT_CURSOR)
        number = (long)(UINT_PTR)RT_GROUP_CURSOR;
    CString key;
    key.Format("#%ld", number);
    return key;
}

const CResourceTable& AfxGetResourceTable()
{
    static const CResourceTable table = [] {
        CResourceTable parsed;
        size_t count = 0;
        const AfxEmbeddedFile* files = AfxGetEmbeddedFiles(&count);
        if (!parsed.Parse(files, count))
            for (const ResourceError& error : parsed.GetErrors())
                std::fprintf(stderr, "%s\n", error.Text().GetString());
        return parsed;
    }();
    return table;
}

BOOL AfxLoadStringResource(UINT nID, CString& rString)
{
    const CString* text = AfxGetResourceTable().FindString(nID);
    if (!text) {
        rString.Empty();
        return FALSE;
    }
    rString = *text;
    return TRUE;
}

HINSTANCE AfxGetResourceHandle()
{
    // The program is one module; its handle only has to be a stable, non-null value.
    static HINSTANCE__ module{};
    return &module;
}

HRSRC FindResource(HMODULE, LPCTSTR lpName, LPCTSTR lpType)
{
    return const_cast<ResCustom*>(AfxGetResourceTable().FindCustom(lpType, lpName));
}

HGLOBAL LoadResource(HMODULE, HRSRC hResInfo)
{
    return hResInfo;
}

LPVOID LockResource(HGLOBAL hResData)
{
    if (!hResData)
        return nullptr;
    return const_cast<char*>(static_cast<const ResCustom*>(hResData)->data.data());
}

DWORD SizeofResource(HMODULE, HRSRC hResInfo)
{
    return hResInfo ? (DWORD) static_cast<const ResCustom*>(hResInfo)->data.size() : 0;
}

BOOL FreeResource(HGLOBAL)
{
    return FALSE;
}

int LoadString(HINSTANCE, UINT uID, LPTSTR lpBuffer, int nBufferMax)
{
    if (!lpBuffer || nBufferMax <= 0)
        return 0;
    const CString* text = AfxGetResourceTable().FindString(uID);
    if (!text) {
        lpBuffer[0] = '\0';
        return 0;
    }
    int length = WholeCharPrefixLength(*text, nBufferMax - 1);
    std::memcpy(lpBuffer, text->GetString(), (size_t)length);
    lpBuffer[length] = '\0';
    return length;
}
