// The store of built-in patterns: the catalogue lookup and the loader of the enciphered custom
// resources, members of theFormStore.

#include "formrules/FormStore.h"

#include "common/TextConversions.h"
#include "generator/store/PatternCatalogue.h"
#include "generator/store/PatternCipher.h"
#include "platform/ui/Resources.h"

#include <map>
#include <utility>

namespace {

// The patterns read while a CBuiltInPatternRunCache lives, by resource name and mode.
std::map<std::pair<CString, int>, CString>* g_pRunPatterns = nullptr;

// The bytes of one custom resource of the program; FALSE when there is none.
BOOL LoadCustomResource(const CString& name, const char* type, CString& bytes)
{
    HRSRC resource = FindResource(nullptr, name, type);
    if (!resource)
        return FALSE;
    HGLOBAL data = LoadResource(nullptr, resource);
    if (!data)
        return FALSE;
    bytes = CString((const char*)LockResource(data), (int)SizeofResource(nullptr, resource));
    return TRUE;
}

} // namespace

CString CFormStore::LoadBuiltInPattern(int frameKind, CString defaultFolder, int Intput_Output_Number, CString patternPath, int mode)
{
    CString name;
    int id = ResolvePatternResourceId(frameKind, defaultFolder, Intput_Output_Number, patternPath, &name);
    return ReadTemplateResource("#" + IntToText(id), name + "__PATTERN", mode);
}

CBuiltInPatternRunCache::CBuiltInPatternRunCache()
{
    delete g_pRunPatterns;
    g_pRunPatterns = new std::map<std::pair<CString, int>, CString>();
}

CBuiltInPatternRunCache::~CBuiltInPatternRunCache()
{
    delete g_pRunPatterns;
    g_pRunPatterns = nullptr;
}

CString CFormStore::ReadTemplateResource(CString resourceName, CString patternName, int mode)
{
    if (g_pRunPatterns) {
        auto key = std::make_pair(resourceName, mode);
        auto found = g_pRunPatterns->find(key);
        if (found != g_pRunPatterns->end())
            return found->second;
        std::map<std::pair<CString, int>, CString>* patterns = g_pRunPatterns;
        g_pRunPatterns = nullptr; // the key is read through this same road
        CString text = ReadTemplateResource(resourceName, patternName, mode);
        g_pRunPatterns = patterns;
        g_pRunPatterns->emplace(key, text);
        return text;
    }
    CString stored;
    if (!LoadCustomResource(resourceName, kPatternResourceType, stored))
        return CString();
    if (mode == 1)
        return stored;
    // The key is read anew for every pattern: the store keeps nothing between requests.
    CString key = LoadBuiltInPattern(1, CString(), -1, CString(kStoreKeyFolder) + "\\" + kStoreKeyName, 1);
    return DecipherPatternText(stored, key);
}
