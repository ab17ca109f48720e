// The picture resources of a generated project and the resource ids of its embedded browser. The
// main-program writer lists the pictures of the folders it copied into the project and adds the
// browser's resources when a form has a "Button Web"; both only append to the generator's
// collecting texts and counters, from which the resource script and header are written later.
// A picture row names its file relative to the project with "/" ("res/Picture/save.ico"), so
// that the resource script can embed it.

#include "generator/CodeGenerator.h"

#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "formrules/FormStore.h"
#include "generator/project/ResourceDefines.h"
#include "platform/core/Path.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Whether the path lies in the folder or below it (both made absolute and free of "." and "..").
bool IsBelow(const fs::path& path, const fs::path& folder)
{
    auto mismatch = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return mismatch.first == folder.end();
}

} // namespace

BOOL CCodeGenerator::ListPictureResources(CString prefix, CString folder, CString& iconNames, CString& bitmapNames,
                                          CString& jpegNames, CString& aviNames)
{
    CString* seen[4] = {&iconNames, &bitmapNames, &jpegNames, &aviNames};
    ListPictureFolder(prefix, folder, folder, seen);
    return TRUE;
}

void CCodeGenerator::ListPictureFolder(const CString& prefix, const CString& folder, const CString& root,
                                       CString* seen[4])
{
    std::error_code error;
    const fs::path path(NormalizePath(folder).Str());
    const fs::path rootPath = fs::weakly_canonical(fs::path(NormalizePath(root).Str()), error);
    // Sorted by name, so that the rows and ids are the same on every file system.
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path().filename() < b.path().filename(); });
    if (entries.empty()) {
        fputs("No files found\n\n", stdout);
        fflush(stdout);
        return;
    }

    struct Kind
    {
        const char* extension;
        const char* suffix;
        int list; // icon, bitmap, JPEG, AVI names
        CString CCodeGenerator::*rows;
    };
    static const Kind kKinds[] = {{"ICO", "__ICON", 0, &CCodeGenerator::m_strAllIconFromResFile_AddInRcFile},
                                  {"BMP", "__BITMAP", 1, &CCodeGenerator::m_strAllBitmapFromResFile_AddInRcFile},
                                  {"JPEG", "__JPEG", 2, &CCodeGenerator::m_strAllBitmapFromResFile_AddInRcFile},
                                  {"JPG", "__JPEG", 2, &CCodeGenerator::m_strAllBitmapFromResFile_AddInRcFile},
                                  {"AVI", "__AVI", 3, &CCodeGenerator::m_strAllAviFromResFile_AddInRcFile}};

    for (const fs::directory_entry& entry : entries) {
        const CString name = entry.path().filename().string().c_str();
        // A link never leads the listing out of the folder it was asked for.
        if (entry.is_symlink(error)) {
            fs::path target = fs::weakly_canonical(entry.path(), error);
            if (error || !IsBelow(target, rootPath))
                continue;
        }
        if (entry.is_directory(error)) {
            if (name != "." && name != "..")
                ListPictureFolder(prefix + name + "/", folder + "\\" + name, root, seen);
            continue;
        }
        int dot = name.ReverseFind('.');
        if (dot < 0)
            continue;
        CString extension = name.Mid(dot + 1);
        extension.Trim();
        extension.MakeUpper();
        const Kind* kind = nullptr;
        for (const Kind& k : kKinds)
            if (extension == k.extension)
                kind = &k;
        if (!kind)
            continue;
        CString& names = *seen[kind->list];
        if (names.Find(";" + name + ";") >= 0)
            continue;
        CString id;
        MakeProgrammingName("IDR_Resource__" + name.Left(dot) + kind->suffix, id);
        id.MakeUpper();
        // Two names of one id (Photo.JPG and Photo.jpeg) would define the id twice and leave the
        // resource script two resources of one name: the first one listed stays.
        if (std::find(m_strPictureIds.begin(), m_strPictureIds.end(), id) != m_strPictureIds.end()) {
            theApp.WriteLog("The picture '" + prefix + name + "' is left out of the resources: its id " + id +
                            " is that of a picture listed before it.");
            continue;
        }
        names += name + ";";
        this->*kind->rows += id + ";  " + prefix + name + ";\r\n";
        m_strPictureIds.push_back(id);
        ++m_nPictureIdCount;
    }
}

void CCodeGenerator::AddBrowserResources()
{
    if (m_bHasButtonWeb == 0)
        return;
    // The browser's ids go on from the form resources' numbers; counters that no form has seeded
    // yet start where the resource header pattern says, so that no id takes the number 0.
    SeedResourceCounters();

    struct Range
    {
        const char* marker;
        CString CCodeGenerator::*defines;
        int CCodeGenerator::*counter;
        CString CCodeGenerator::*block;
        const char* blockHead;
    };
    static const Range kRanges[] = {
        {"[[_APS_NEXT_RESOURCE_VALUE]]", &CCodeGenerator::m_strSymbolsOther, &CCodeGenerator::m_nNextResourceValue,
         &CCodeGenerator::m_strResourceFor_APS_NEXT_RESOURCE_VALUE,
         "ResourceFor_APS_NEXT_RESOURCE_VALUE =\r\n#define _APS_NEXT_RESOURCE_VALUE         "},
        {"[[_APS_NEXT_COMMAND_VALUE]]", &CCodeGenerator::m_strSymbolsCommand, &CCodeGenerator::m_nNextCommandValue,
         &CCodeGenerator::m_strResourceFor_APS_NEXT_COMMAND_VALUE,
         "ResourceFor_APS_NEXT_COMMAND_VALUE =\r\n#define _APS_NEXT_COMMAND_VALUE         "},
        {"[[_APS_NEXT_CONTROL_VALUE]]", &CCodeGenerator::m_strSymbolsControl, &CCodeGenerator::m_nNextControlValue,
         &CCodeGenerator::m_strResourceFor_APS_NEXT_CONTROL_VALUE,
         "ResourceFor_APS_NEXT_CONTROL_VALUE =\r\n#define _APS_NEXT_CONTROL_VALUE         "},
        {"[[_APS_NEXT_SYMED_VALUE]]", &CCodeGenerator::m_strSymbolsDialog, &CCodeGenerator::m_nNextSymedValue,
         &CCodeGenerator::m_strResourceFor_APS_NEXT_SYMED_VALUE,
         "ResourceFor_APS_NEXT_SYMED_VALUE =\r\n#define _APS_NEXT_SYMED_VALUE         "},
    };

    CString text = theFormStore.LoadBuiltInPattern(1, CString(), -1, "\\FormViewPlus\\_IEHtml\\Define", 0);
    text.TrimLeft();
    const Range* current = nullptr;
    while (!text.IsEmpty()) {
        int end = text.Find('\n');
        CString line = end < 0 ? text : text.Left(end);
        text = end < 0 ? CString() : text.Mid(end + 1);
        line.Trim();
        if (line.IsEmpty())
            continue;
        const Range* marker = nullptr;
        for (const Range& range : kRanges)
            if (line == range.marker)
                marker = &range;
        if (marker) {
            current = marker;
            continue;
        }
        if (!current)
            continue;
        this->*current->defines += ResourceDefineLine(line, this->*current->counter);
        ++(this->*current->counter);
        this->*current->block = current->blockHead + IntToText(this->*current->counter);
    }

    m_strDialogAddInRcFile += theFormStore.LoadBuiltInPattern(1, CString(), -1, "\\FormViewPlus\\_IEHtml\\Dialog", 0);
    m_strMenuAddInRcFile += theFormStore.LoadBuiltInPattern(1, CString(), -1, "\\FormViewPlus\\_IEHtml\\Menu", 0);
    m_strIncludeAddInAppFile +=
        theFormStore.LoadBuiltInPattern(1, CString(), -1, "\\FormViewPlus\\_IEHtml\\Include", 0) + "\n";
}
