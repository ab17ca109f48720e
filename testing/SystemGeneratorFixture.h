#pragma once
// A model for tests of the code generator's model preparation: a model database in a temporary
// folder (ModelFixture) with the error log beside it, message boxes answered OK and recorded, the
// manual tick clock (the preparation's pauses cost nothing), and helpers that write the rows the
// preparation reads. Prepare() builds the generator as a command does.
//
//     GeneratorFixture model;
//     model.AddSmallModel();
//     auto generator = model.Prepare("Sales");
//     EXPECT_EQ(generator->m_bDataError, 0);

#include "generator/CodeGenerator.h"
#include "platform/core/ObList.h"
#include "platform/ui/MessageBox.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"

#include <functional>
#include <memory>
#include <vector>

class CGenMatterRecord;
class CMainFrame;

// The one box in which the preparation refuses the model's names, as the interface language
// words it: its heading and each refusal under it.
CString NameRefusalsBox(const std::vector<CString>& refusals);

// The boxes in which Generate's preparation of the open model as the project `projectName`
// refuses names (none where it takes every name); every other box is answered OK.
std::vector<CString> NameRefusalsOfGenerate(LPCTSTR projectName);

class GeneratorFixture
{
public:
    GeneratorFixture();
    ~GeneratorFixture();
    GeneratorFixture(const GeneratorFixture&) = delete;
    GeneratorFixture& operator=(const GeneratorFixture&) = delete;

    ModelFixture& Model() { return m_model; }

    // Makes the main frame from its resource, without a screen, as start-up does: the
    // preparation then shows its progress in the frame's status bar. The fixture destroys it.
    CMainFrame* MakeMainFrame();

    // Constructs the generator: the whole preparation runs.
    std::unique_ptr<CCodeGenerator> Prepare(LPCTSTR projectName = "Sales", long submitItemId = -1);

    // The texts of the boxes shown since the fixture began (or since ClearBoxes).
    std::vector<CString> BoxTexts() const;
    void ClearBoxes();
    // The error log's text; empty when nothing was logged.
    CString LogText() const;

    // Empties every table the preparation reads, also those the empty model fills.
    void EmptyAllTables();

    // ---- Rows, with their own ids ----
    // An object (Matter) with its programming name; its shown name is its name.
    void AddObject(long id, LPCTSTR name, LPCTSTR dataType, LPCTSTR programmingName);
    // A workflow call with one text column set.
    void AddCall(long tag, long workflow, long subProcess, LPCTSTR column, LPCTSTR value);
    void AddProcess(long id, LPCTSTR name, LPCTSTR category, LPCTSTR programmingName = "");
    // Sets one text column of a process row.
    void SetProcessText(long id, LPCTSTR column, LPCTSTR value);
    void AddSubProcess(long parent, long child);
    void AddProcessObject(long process, long object);
    void AddActor(long id, LPCTSTR name, LPCTSTR programmingName = "");
    void AddSubActor(long parent, long child);
    void AddProcessActor(long process, long actor);
    // A call of a sub-process in a workflow (WORKFLOW_PROCESS).
    void AddWorkflowCall(long tag, long workflow, long subProcess, BOOL concurrent = FALSE);
    void AddState(long tag, long workflow, LPCTSTR name);
    // A link in a workflow that ends in the state and leads on to the call nextCallTag.
    void AddStateLink(long tag, long workflow, long stateTag, long nextCallTag);
    void SetProjectStart(long startStateTag, long globalTestCallTag);

    // A small model of every kind of element: objects and a database table with a key member,
    // actors with a sub-actor, data types, processes with a sub-process and a form process, a
    // workflow with states, a link and a call, and a form with items.
    void AddSmallModel();

    // The records of a list, in list order (none for a null list).
    static std::vector<CGenMatterRecord*> Records(CObList* pList);

    // ---- The form phases over object lists made by the test, in the shape the object phases
    // give them (SystemGeneratorFormItems.cpp) ----
    // Empties the object, table and member lists for the records a test adds.
    static void ClearObjectLists(CCodeGenerator& generator);
    // An object record: programming name, kind (its data type), code type and display name (the
    // programming name when null); owner is the object that has it as a member.
    static CGenMatterRecord* AddObjectRecord(CCodeGenerator& generator, long id, LPCTSTR programmingName,
                                             LPCTSTR kind = "", LPCTSTR codeType = "", LPCTSTR name = nullptr,
                                             long owner = 0);
    // A member record of owner and member, from their object records (both must exist); a table
    // owner also gets a table record.
    static CGenMatterRecord* AddMemberRecord(CCodeGenerator& generator, long owner, long member);
    // Runs the form phases again over the lists as they now stand, from the form transfers to the
    // table key conditions.
    static void RunFormPhases(CCodeGenerator& generator);
    // Sets one column of a form item row to an SQL value (a text written in quotes).
    static void SetFormItemColumn(long form, long item, LPCTSTR column, const CString& sqlValue);
    // A text as an SQL literal.
    static CString SqlText(const CString& text);

    // The progress bar's position when each box was shown (-1 without a bar).
    std::vector<int> m_progressAtBox;
    // Whether the wait cursor was current when each box was shown.
    std::vector<BOOL> m_waitCursorAtBox;
    // The answer to every Yes/No box; when m_yesNoAnswerFor is set and gives an answer other than
    // 0 for the box's text, that one.
    int m_nYesNoAnswer = IDYES;
    std::function<int(const CString&)> m_yesNoAnswerFor;

private:
    ModelFixture m_model{"Generator"};
    SavedValue<CString> m_modelPath;
    SavedValue<CString> m_errorText;
    SavedValue<int> m_webServerKind;
    CMainFrame* m_pFrame = nullptr;
    bool m_bManualClockBefore = true;
};
