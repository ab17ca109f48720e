// Search and Auto-Collect of the process modular-codes dialog: a function sheet of the library is
// taken over, picked by file dialog or chosen from the sheets the library word search scores
// best for the process's technical description and the types its description asks for.
#include "editor/modular/ProcessModularCodesDlg.h"

#include "common/FunctionLibrary.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "editor/sheets/FunctionSheet.h"
#include "editor/sheets/ListNameDescriptionDlg.h"
#include "formrules/FormStore.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <vector>

namespace {

const int kLibrarySearchDesigningPhase = 2;
const int kLibrarySearchTechnicalSpecificationPhase = 32;
const int kListNameDescriptionEntry = 47;
// The wanted parameter types of a search: the message's UINT and one per variable.
const int kMaxWantedTypes = 10;

// The first paragraph of a description: lines up to the first empty line after text, or up to a
// separator line; each taken line follows one blank. Typographic quotes become plain ones.
CString FirstParagraph(const CString& description)
{
    CString text = FullWidthToAscii(description);
    text.TrimRight();
    CString paragraph;
    while (!text.IsEmpty()) {
        const int end = text.Find('\n');
        CString line = end >= 0 ? text.Left(end) : text;
        text = end >= 0 ? text.Mid(end + 1) : CString();
        line.TrimRight();
        if (line.IsEmpty()) {
            if (paragraph.IsEmpty())
                continue;
            break;
        }
        const CString head = line.Left(4);
        if (head == "----" || head == "____" || head == "====" || head == "//##" || head == "////")
            break;
        paragraph += " " + line;
    }
    paragraph.Replace("\xE2\x80\x9C", "\"");
    paragraph.Replace("\xE2\x80\x9D", "\"");
    paragraph.Replace("\xE2\x80\x98", "'");
    paragraph.Replace("\xE2\x80\x99", "'");
    return paragraph;
}

// What the paragraph asks for: the technical description without its message, and the wanted
// parameter types (UINT for a message with variables, then the variables' types; CString
// otherwise).
void WantedTypesOfParagraph(const CString& paragraph, CString& technical, std::vector<CString>& types)
{
    types.clear();
    const int open = paragraph.Find('"');
    if (open < 0) {
        technical = paragraph;
        types.push_back("CString");
        return;
    }
    const int close = paragraph.Find('"', open + 1);
    if (close < 0) {
        technical = paragraph.Left(open) + paragraph.Mid(open + 1);
        types.push_back("CString");
        return;
    }
    const CString message = paragraph.Mid(open + 1, close - open - 1);
    const CString before = paragraph.Left(open);
    const CString after = paragraph.Mid(close + 1);
    types.push_back("UINT");
    int variables = 0;
    for (int start = message.Find('\''); start >= 0;) {
        const int end = message.Find('\'', start + 1);
        if (end < 0)
            break;
        CString name = message.Mid(start + 1, end - start - 1);
        name.Trim();
        ++variables;
        if ((int)types.size() < kMaxWantedTypes) {
            types.push_back(theFormStore.GetWordCppType(name));
        } else {
            AfxMessageBox("The variable '" + name + "' is left out of the library search: a message is searched with "
                                                    "at most 9 variables.",
                          MB_OK);
        }
        start = message.Find('\'', end + 1);
    }
    if (variables == 0) {
        technical = before + after;
        types.assign(1, "CString");
        return;
    }
    technical = before +
                (variables == 1 ? " with one variable " : variables == 2 ? " with two variables " : " with more variables ") +
                after;
}

} // namespace

BOOL CProcessModularCodesDlg::ReadChosenSheet(CString path)
{
    FunctionSheet sheet;
    const FunctionSheetResult result = ReadFunctionSheet(path, sheet);
    if (result == SheetCannotOpen)
        ReportSheetFileFailure(path);
    if (result != SheetRead)
        return FALSE;
    if (m_strReturnType.IsEmpty())
        m_strReturnType = "bool";
    if (sheet.ReturnType != m_strReturnType) {
        CString message;
        AfxFormatString2(message, IDS_SHEET_RETURN_TYPE_DIFFERS, sheet.ReturnType, m_strReturnType);
        AfxMessageBox(message, MB_OK);
        return FALSE;
    }
    m_strNetHost = sheet.NetHost;
    m_strIncludeFiles = sheet.IncludeSources;
    m_strModularDescription = sheet.Description;
    m_strProgramCodes = sheet.ProgramCodes;
    m_strReturnType = sheet.ReturnType;
    m_strFunctionCall = sheet.ParameterTypes;
    return TRUE;
}

void CProcessModularCodesDlg::ShowTakenSheet(const CString& parameterTypes)
{
    CListBox* pTypes = List(IDC_PMC_PARAMETER_TYPES);
    pTypes->ResetContent();
    FillListBoxFromText(parameterTypes, pTypes, ",");
    CListBox* pIncludes = List(IDC_PMC_INCLUDES);
    pIncludes->ResetContent();
    FillListBoxFromText(m_strIncludeFiles, pIncludes, ";");
    List(IDC_PMC_PARAMETER_DATA)->ResetContent();
    UpdateData(FALSE);
    RefreshParameterNumbers();
    ApplyCategoryLayout();
}

void CProcessModularCodesDlg::OnSearchModularCodes()
{
    CString path;
    if (!ChooseSheetFileToLoad(path)) {
        UpdateData(FALSE);
        RefreshParameterNumbers();
        ApplyCategoryLayout();
        return;
    }
    if (!ReadChosenSheet(path))
        return;
    const CString types = m_strFunctionCall;
    m_strFunctionCall = "(" + types + ")";
    ShowTakenSheet(types);
}

void CProcessModularCodesDlg::OnAutoCollectModularCodes()
{
    const CString folder = ModularLibraryFolder();

    // The search words: the first two lines of the technical description.
    m_strTechnicalDescription.Trim();
    CString words = m_strTechnicalDescription;
    const int firstEnd = words.Find('\n');
    if (firstEnd >= 0) {
        CString second = words.Mid(firstEnd + 1);
        const int secondEnd = second.Find('\n');
        if (secondEnd >= 0)
            second = second.Left(secondEnd);
        words = words.Left(firstEnd) + " " + second;
    }

    std::vector<CString> types;
    CString key = "?";
    if (!m_strProcessDescription.IsEmpty() &&
        (theApp.m_nWorkingPhase & (kLibrarySearchDesigningPhase | kLibrarySearchTechnicalSpecificationPhase))) {
        WantedTypesOfParagraph(FirstParagraph(m_strProcessDescription), m_strTechnicalDescription, types);
        key.Empty();
        for (const CString& type : types)
            key += (key.IsEmpty() ? "" : ",") + type;
    }

    int count = 0;
    std::vector<CString> paths(LIBRARY_SEARCH_MAX_RESULTS);
    std::vector<double> scores(LIBRARY_SEARCH_MAX_RESULTS);
    FindMatchingAlgorithms(folder, key, types.data(), (int)types.size(), words, &count, paths.data(), scores.data());
    if (count <= 0)
        return;

    // Best first; sheets of equal score keep the order the search found them in.
    for (int i = 1; i < count; ++i) {
        for (int j = i; j > 0 && scores[j] > scores[j - 1]; --j) {
            std::swap(scores[j], scores[j - 1]);
            std::swap(paths[j], paths[j - 1]);
        }
    }
    const CString libraryMark = "\\Library\\Modular Lib";
    CString names;
    for (int i = 0; i < count; ++i) {
        const int at = paths[i].Find(libraryMark);
        names += (i > 0 ? ";" : "") + (at >= 0 ? paths[i].Mid(at + libraryMark.GetLength()) : paths[i]);
    }

    CListNameDescriptionDlg chooser(names, count, paths.data());
    const INT_PTR answer = chooser.DoModal();
    DialogIdTable[kListNameDescriptionEntry] = NativeLanguageMode == 1 ? 13011 : 3011;
    const int row = chooser.m_nSelection;
    if (answer != IDOK || row < 0 || row >= count)
        return;

    const CString& path = paths[row];
    const int modularLib = path.Find("\\Modular Lib");
    m_strModularFileName = modularLib >= 0 ? path.Mid(modularLib) : path;
    if (!ReadChosenSheet(path))
        return;
    const CString parameterTypes = m_strFunctionCall;
    if (!parameterTypes.IsEmpty())
        m_strFunctionCall = "(" + parameterTypes + ")";
    ShowTakenSheet(parameterTypes);
}
