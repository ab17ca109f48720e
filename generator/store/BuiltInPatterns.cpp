// The store of built-in patterns: the catalogue lookup and the loader of the enciphered custom
// resources, members of theFormStore.

#include "formrules/FormStore.h"

#include "generator/PendingCommonServices.h"
#include "generator/store/PatternCatalogue.h"
#include "generator/store/PatternCipher.h"
#include "platform/ui/MessageBox.h"

namespace {

// STUB: the program's custom resources come with the resource mechanism; until then the store
// finds nothing.
BOOL LoadCustomResource(const CString& /*name*/, const char* /*type*/, CString& /*bytes*/)
{
    return FALSE;
}

} // namespace

CString CFormStore::LoadBuiltInPattern(int frameKind, CString defaultFolder, int Intput_Output_Number, CString patternPath, int mode)
{
    patternPath.TrimLeft();
    int frames = patternPath.Find("\\Project Frames\\");
    if (frames >= 0)
        patternPath = patternPath.Mid(frames + 15); // from the backslash that ends "\Project Frames\"

    CString folder;
    CString name;
    int split = patternPath.ReverseFind('\\');
    if (split < 0)
        split = patternPath.ReverseFind('/');
    if (split >= 0) {
        folder = patternPath.Left(split);
        name = patternPath.Mid(split + 1);
    } else {
        folder = defaultFolder;
        name = patternPath;
    }
    folder.TrimLeft();
    name.TrimLeft();

    if (Intput_Output_Number < 0 && !name.IsEmpty() && folder.IsEmpty()) {
        if (frameKind == 1)
            folder = "\\GeneralApplication";
        else if (frameKind == 7)
            folder = "\\GeneralCommunication";
    }
    if ((name.IsEmpty() || folder.IsEmpty()) && Intput_Output_Number >= 0)
        AfxMessageBox("The variable  'Intput_Output_Number' still usefull !", MB_OK);

    int id = FindPatternResourceId(folder, name);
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
