#pragma once
// CModelChecker: one run of File > Check Project > Definition Forms. It owns the HTML checking
// report and the side file "CheckResult.mdl" beside it, the run's totals, the label of the record
// being checked and the run's step counter. Step 1 (CheckFormFields) reads the model into lists,
// runs every check and writes the whole report; the progress dialog runs the steps from its
// timer (CheckProgressDlg.h).

#include "platform/core/ObList.h"
#include "platform/core/String.h"

#include <cstdio>
#include <vector>

class CHtmlWriter;
class CItemIndex;
class CWnd;

// One field of a kind's statistics: how often its check passed, failed or warned.
struct CFieldStatisticsRow
{
    CString m_szFieldName;
    int m_nCorrect = 0;
    int m_nError = 0;
    int m_nWarning = 0;
    int m_nNameConflict = 0; // names that cannot become code or would be one there; "Name Conflict"
    int m_nComplete = 0;     // percentage, set when the statistics are written
};

// The field statistics of one kind (Object, Relation, Actor, Process, Object State); rows are
// taken in the order in which the checks first meet a field name.
class CFieldStatistics
{
public:
    CFieldStatisticsRow& FindRow(const CString& strFieldName);
    std::vector<CFieldStatisticsRow> m_rows;
};

// 0 for an empty or blank text, 1 for a valid name, -1 for an invalid one. A name starts with a
// letter, digit, "_" or non-ASCII character after leading blanks and goes on with those, "-",
// ":", blanks, tabs and carriage returns, and "." where no blank stands just before it.
int ClassifyName(const CString& strText);

class CModelChecker
{
public:
    // An empty path means "tmp.chk". Opens the report, then "CheckResult.mdl" in the report's
    // folder; when either fails the user is told (message 1661, also logged) and m_bOk is FALSE.
    explicit CModelChecker(CString strReportPath);
    ~CModelChecker();
    CModelChecker(const CModelChecker&) = delete;
    CModelChecker& operator=(const CModelChecker&) = delete;

    void GetReportPath(CString& strOut) const { strOut = m_strReportPath; }
    // Closes the report so that the browser can read it; the side file stays open.
    void CloseReport();

    // Runs step m_nStep: 0 prepares, 1 writes the report, 2 looks for objects related to
    // themselves, 3 marks the run done. A database failure inside a step is logged and ends the
    // run (m_bFailed).
    void RunStep(CWnd* pStepLine, CWnd* pDetailLine);
    void CheckFormFields();
    void CheckSameObjects();

    // ---- The checks (they write their rows into the open section of the report) ----
    int CheckNameField(CFieldStatistics& table, const CString& strName, CHtmlWriter& writer);
    void CheckStateNameField(const CString& strKind, CFieldStatistics& table, const CString& strName,
                             CHtmlWriter& writer);
    void CheckFieldNotEmpty(CFieldStatistics& table, const CString& strValue, const char* pszFieldLabel,
                            BOOL bAsWarning, CHtmlWriter& writer);
    void CheckObjectForms(CFieldStatistics& table, CHtmlWriter& writer);
    void CheckRelationForms(CFieldStatistics& table, CHtmlWriter& writer);
    void CheckActorForms(CFieldStatistics& table, CHtmlWriter& writer);
    void CheckProcessForms(CFieldStatistics& table, CHtmlWriter& writer);
    // The objects and processes come indexed (CItemIndex), made once per run.
    void CheckObjectStateForms(CFieldStatistics& table, const CItemIndex& objects, const CObList& members,
                               const CObList& states, CHtmlWriter& writer);
    void ReportEmptyStateProcesses(const CItemIndex& processes, const CItemIndex& objects, const CObList& members,
                                   CHtmlWriter& writer);
    void ReportUndefinedProcessObjects(const CItemIndex& objects, const CItemIndex& processes,
                                       const CObList& processMembers, CHtmlWriter& writer);
    void ReportUnusedRelationTypes(const CObList& relationTypes, const CObList& pairs, CHtmlWriter& writer);
    // The names that become code, judged as the generator judges them (common/CodeNames.h), with
    // objects in the table, form or object that holds them and processes in the object they are
    // linked to: each name that cannot become code, and each two names that would be one.
    struct CCodeNameFinding
    {
        CString m_strFirstCell; // the element's label
        CString m_strText;      // the generator's message
        BOOL m_bProcess;        // a process's own name
    };
    std::vector<CCodeNameFinding> FindCodeNameFaults(const CObList& members);
    // The findings of the objects or of the processes: error rows, counted as name conflicts.
    void WriteCodeNameFindings(const std::vector<CCodeNameFinding>& findings, BOOL bProcesses, CFieldStatistics& table,
                               CHtmlWriter& writer);

    int m_nTotalErrors = 0;
    int m_nTotalWarnings = 0;
    // The name of the record being checked: points into m_strItemName, the checker's own copy.
    const char* m_pszItemName = "";
    long m_nItemId = 0;
    // Name, " : ", id: the first cell of every finding row.
    CString m_strItemLabel;
    CString m_strReportPath;
    FILE* m_pReportFile = nullptr;
    FILE* m_pResultFile = nullptr;
    int m_nStep = 0;
    CWnd* m_pDetailStatus = nullptr;
    BOOL m_bOk = FALSE;
    BOOL m_bDone = FALSE;
    // A step ended on a database failure; the run ends as a cancelled one.
    BOOL m_bFailed = FALSE;

private:
    void SetItem(const CString& strName, long nID);
    // The label, or the placeholder while the record's name is empty or one blank.
    CString FirstCell(LPCTSTR pszPlaceholder) const;
    void ShowDetail(const CString& strText);
    void WriteFinding(CHtmlWriter& writer, const CString& strFirst, const CString* pSecond, UINT nCategory,
                      const CString& strDetail);
    void BuildSnapshot(CObList& objects, CObList& states, CObList& members, CObList& processes,
                       CObList& processMembers, CObList& relationTypes, CObList& pairs);

    CString m_strItemName;
};
