#pragma once
// CProgramBuilderDlg: the Program Builder, in which a statement, a condition or a piece of program
// text is put together from the rules of the grammar file. A caller constructs it, sets
// m_strProgram, m_nProcessId, m_nStepTag, m_strSection, m_nSourceFlags and the name lists, runs
// DoModal and, unless it returns IDCANCEL, reads m_strProgram back (lines ended by CR LF).
//
// The text lives in a colour editor over frame 1031. In Automatic Edit the editor is read-only and
// the text changes only by choosing grammar alternatives and names: Send finds the item at the
// caret (a placeholder or a variable) and lists its rule's alternatives, and choosing one replaces
// the item. Manual Edit also lets the designer type and shows the operator pad.

#include "dialogs/ScrollingDlg.h"
#include "editor/ColorEditWnd.h"
#include "editor/Colorizer.h"
#include "expression/builder/GrammarFile.h"
#include "model/ModelItem.h"
#include "platform/gdi/GdiObject.h"

#include <map>
#include <vector>

class CListBox;

#define BUILDER_SECTION_LIMIT 100
#define BUILDER_RULE_LIMIT 500
#define BUILDER_ALTERNATIVE_LIMIT 2000
#define BUILDER_PAD_CONTROLS 64

// The sources the Variable replacing rule lists (m_nSourceFlags).
#define BUILDER_SOURCE_PROCESS 1
#define BUILDER_SOURCE_PARAMETERS 2
#define BUILDER_SOURCE_NAMED 4
#define BUILDER_SOURCE_STEP_PROCESS 8
#define BUILDER_SOURCE_SECOND_NAMED 16

// Files of CProgramBuilderDlg:
//   expression/builder/ProgramBuilderDlg.cpp
//   expression/builder/BuilderInsert.cpp (the item at the caret, Send, Insert)
//   expression/builder/BuilderNames.cpp (names, constant values, the name buttons)
class CProgramBuilderDlg : public CScrollingDlg
{
public:
    explicit CProgramBuilderDlg(CWnd* pParent = nullptr);
    ~CProgramBuilderDlg() override;

    // ---- Set by the caller ----
    CString m_strProgram;
    long m_nProcessId = -1;
    long m_nStepTag = -1;
    CString m_strSection;
    BYTE m_nSourceFlags = 0;
    CString m_strParameterTypes;
    CString m_strNamedVariables;
    CString m_strSecondNamedVariables;
    // Kept for the callers; the builder reads none of them.
    CString m_strCallerText1, m_strCallerText2, m_strCallerText3;
    int m_bCallerFlag = 0;

    // ---- The dialog's own ----
    CString m_strEditMode = "Automatic Edit";
    int m_nEditMode = 0;
    long m_nWorkflowProcessId = -1;
    CString m_strRuleName;
    CString m_strSectionNames[BUILDER_SECTION_LIMIT];
    int m_nSectionCount = 0;
    CModelItemEx m_Rules[BUILDER_RULE_LIMIT];
    int m_nRuleCount = 0;
    CModelItemEx m_Alternatives[BUILDER_ALTERNATIVE_LIMIT];
    int m_nAlternativeCount = 0;
    CObList* m_pEntries = nullptr;
    int m_nPadControlIds[BUILDER_PAD_CONTROLS];
    CColorEditWnd* m_pEditor = nullptr;
    CGrammarColorizer m_Colorizer;
    CBrush m_brush;
    HICON m_hIcon = nullptr;

    // ---- Sections, rules and expressions ----
    void OnSelchangeSections();
    void OnSelchangeExpressionNames();
    void ShowExpressions(CString ruleName, int nFirst, CString label, CString prefix);

    // ---- Variables, constants and named values ----
    void ListVariables(CString className);
    void ListConstantValues(CString className);
    void ListFunctionValues(CString className);
    void ListNamedEntries(int nFlags, int nMask, CString text, CString separator, CListBox* pList);
    void FindNameType(CString& type, CString name);
    void OnVariable();
    void OnDefined();
    void OnConstant();
    void OnIncludeFile();
    void OnNetHost();

    // ---- Edit modes, the pad and the text commands ----
    void OnSwitchEditMode();
    void ShowOperatorPad();
    void InsertOperator(CString text);
    void OnOperatorButton(UINT nID);
    void OnNewLine();
    void OnTabKey();
    void OnReset();
    void OnLoadFrom();
    void OnSaveTo();
    void OnUndo();
    void OnRedo();
    void OnHelp();

    // ---- Focused item, Send and insertion ----
    BOOL FindFocusedItem(CPoint& start, CPoint& end, CString& name, CString& type, CString& selected);
    void OnSendItemName();
    void OnSelchangeExpressions();
    void OnInsertExpression();

    // Loads a text file for Load From; FALSE when it cannot be read (or holds a NUL byte).
    static BOOL ReadTextFile(const CString& path, CString& text);
    // Writes the text for Save To, each LF as CR LF, through a temporary file in the target's
    // folder renamed over the target; FALSE (and the old file whole) when that fails.
    static BOOL WriteTextFile(const CString& path, const CString& text);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnPaint();
    HCURSOR OnQueryDragIcon();

    DECLARE_MESSAGE_MAP()

private:
    CListBox* List(int nId);
    void FocusEditor();
    void FillSectionList();
    void FillRulesOfSection(const CString& section, int nExamined);
    void ClearEntries();
    CModelItemEx* AddEntry(CListBox* pList, long nId, const CString& name, const CString& typeText,
                           const CString& insertText);
    // The text that a variable row's class stands for (Class_ObjectID resolved once per id).
    CString VariableClass(long nClassObjectId, const CString& className, std::map<long, CString>& cache);
    void FillClassCache(const std::vector<long>& objectIds, std::map<long, CString>& cache);
    // Puts the entries into the list as its sorting would.
    void AddToList(CListBox* pList, std::vector<CModelItemEx*>& entries);
    CString VariableFilter(long nProcessId) const;
    CString ParameterSuffix() const;
    // The lines that an Expressions entry inserts; FALSE for an entry without any.
    BOOL EntryLines(int nIndex, std::vector<CString>& lines, BOOL& bSingle);
    // Replaces the columns [startCol, endCol) of the line by the lines; indent and blanks as
    // the choice of an entry does. Returns the (column, line) of the first "<<" or (-1, -1).
    CPoint ReplaceItem(int nLine, int nStartCol, int nEndCol, const std::vector<CString>& lines, BOOL bSpacing);
    void InsertIntoEmptyEditor(const std::vector<CString>& lines);
    BOOL EditorIsEmpty() const;
    BOOL ButtonGuard();
    void ShowSingleEntry(const CString& text);
    void RunNameDialog(const CString& category, BOOL bShowChoice);
};
