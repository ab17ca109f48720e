#pragma once
// The web project outline: which web page is the main page of which database table, which further
// pages hold some of a table's columns, which pages belong to no table, and for every page its
// submit buttons, the rules of its items and its transfers to target pages. CWebOutlineSurvey
// gathers it from the model (whole tables read once each, nothing written); BuildWebOutlineText
// writes the customer-order text. The lists grow as the model needs.

#include "platform/core/String.h"

#include <vector>

struct CWebOutlineItem
{
    long itemId = -1;
    long formId = -1;
    BOOL web = FALSE;       // Web_SubMatter_ID > -1
    BOOL submit = FALSE;    // the item is a submit object
    CString submitName;
    CString resetText;
    BOOL allowEmpty = FALSE;
};

struct CWebOutlineButton
{
    long itemId = -1;
    CString name;
    long formId = -1;
    long submitProcess = -1; // -1: none
};

struct CWebOutlineTarget
{
    long submittingItem = -1;
    CString targetFile;
    CString mapping;
    long commandProcess = -1;
    long parentProcess = -1;
    CString title;
};

struct CWebOutlinePage
{
    long pageId = -1;
    CString showName;
    std::vector<long> children;
    std::vector<CWebOutlineItem> items;
    std::vector<CWebOutlineButton> buttons;
    std::vector<CWebOutlineTarget> targets;
    int owner = -1; // -1 no table, 0 a main page (or a further page of the first table), else the table's index
};

struct CWebOutlineTable
{
    struct Column
    {
        long id;
        BOOL key;
    };
    struct Slot
    {
        long pageId;
        CString showName;
    };
    long tableId = -1;
    std::vector<Column> columns;
    long mainPage = -1;
    CString mainPageName;
    CString keyText;
    std::vector<Slot> furtherPages;
};

class CWebOutlineSurvey
{
public:
    struct SubmitObject
    {
        long id;
        CString name;
    };
    struct Form
    {
        long formId;
        std::vector<CWebOutlineItem> items;
    };
    struct SubmitProcess
    {
        long processId;
        CString nameTail;
        long objectId;
    };
    struct FreePage
    {
        long pageId;
        CString showName;
    };

    // Fills the survey from the model database.
    void Collect();

    // The first page with the id; null when there is none.
    const CWebOutlinePage* FindPage(long pageId) const;

    std::vector<SubmitObject> m_submitObjects;
    std::vector<CWebOutlineTable> m_tables;
    std::vector<CWebOutlinePage> m_pages;
    std::vector<Form> m_forms;
    std::vector<SubmitProcess> m_submitProcesses;
    std::vector<FreePage> m_freePages;
};

// The outline text of a filled survey (CR LF line ends).
CString BuildWebOutlineText(const CWebOutlineSurvey& survey);
// Appends the section of one page at its level (0 main page, 1 further page, 2 free page).
void AppendWebOutlinePageSection(CString& text, const CWebOutlineSurvey& survey, long pageId, int level);
// Whether a workflow link leads to a box that runs the process.
BOOL IsCommandProcessReached(long processId);
// The data mapping of a transfer: the sent items beside the target's entries.
CString BuildWebOutlineMapping(CString sendList, CString targetList);
// A transfer's item list with its grouped entries ("Name(...)") gathered in one bracket at its end.
CString NormalizeItemList(CString list);
