#pragma once
// CModelService: the data-less object whose methods answer model-level questions for every view
// and generator: names behind ids, texts with ids replaced by names, owners and references, data
// types, deletion guards and process variables. One class with one object, theModelService; its
// members are defined by subject, those of the model objects in model/ and those of the form
// rules in formrules/.

#include "platform/core/String.h"

class CModelService
{
public:
    CModelService() = default;
    CModelService(const CModelService&) = delete;
    CModelService& operator=(const CModelService&) = delete;

    // ---- Id-to-name texts: put the current names of objects, actors and processes back in
    // front of the ids that stored texts keep, or drop them again ----
    // A ";" list of "text:id" entries rebuilt with each object's form display name; entries
    // without an id stay as they are, an id without an object gets an empty name.
    CString RefreshIdListNames(CString list);
    // The stored form of a ";" list: every name in front of a ":" is dropped.
    CString KeepColonParts(CString list);
    // Every object label of the text rebuilt as current name, ":" and id; mode 1 takes the form
    // display name, other modes the programming name (bProgrammingNames) or the name. A label
    // of a missing object is dropped together with the literal text before it.
    CString ExpandMatterIds(BOOL bProgrammingNames, CString text, int mode);
    void ConvertIdsToNames(CString& text, int mode);
    void ConvertIdsToProgrammingNames(CString& text, int mode);
    CString GetTextWithNames(CString text, int mode);
    CString GetTextWithProgrammingNames(CString text, int mode);
    // Actor labels rebuilt as name, ":" and id: mode 1 the programming name, mode 2 the shown
    // name, other modes the name.
    CString ExpandActorIds(int mode, CString text);
    // Actor labels replaced by the bare names of the actors.
    CString ExpandActorIdsToNames(CString text);
    // Every "<process id>::<name>" of a program text takes the process's current programming name.
    void RefreshProcessNames(CString& text);

    // ---- Look-ups of owners and references ----
    // Turns an object name into the name of the value a process returns for it, by the model's
    // 'Object Returning Value Rule' list; trailing blanks of the name go.
    void ApplyReturningValueRule(CString& name);
    // The object the member belongs to (-1 when none), with the owner's data type.
    long GetOwnerMatter(long nMatterID, CString& dataType);
    // The object a process works on, climbing from the start process when that is 0 or more and
    // from the process otherwise; a start process below 0 becomes the first parent reached.
    // Returns -1 when no process on the way has an object.
    long GetProcessMatter(long nProcessID, long& nStartProcess, CString& dataType);
    // The nearest process, the given one or an ancestor, that has an object, with that object in
    // nMatterID; -1 when there is none (nMatterID unchanged). An id of 0 or less comes back as it
    // is.
    long FindProcessWithMatter(long nProcessID, long& nMatterID);
    // TRUE when the name stands right after a colon of the text and no digit follows it.
    BOOL HasColonReference(CString name, CString text);
};

extern CModelService theModelService;
