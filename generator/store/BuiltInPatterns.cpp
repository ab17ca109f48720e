// The store of built-in patterns: the catalogue lookup and the loader of the enciphered custom
// resources, members of theFormStore.

#include "formrules/FormStore.h"

#include "common/TextConversions.h"
#include "generator/store/PatternCatalogue.h"
#include "generator/store/PatternCipher.h"
#include "platform/ui/Resources.h"

namespace {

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

CString CFormStore::ReadTemplateResource(CString resourceName, CString /*patternName*/, int mode)
{
    CString stored;
    if (!LoadCustomResource(resourceName, kPatternResourceType, stored))
        return CString();
    if (mode == 1)
        return stored;
    // The key is read anew for every pattern: the store keeps nothing between requests.
    CString key = LoadBuiltInPattern(1, CString(), -1, CString(kStoreKeyFolder) + "\\" + kStoreKeyName, 1);
    return DecipherPatternText(stored, key);
}
