#pragma once
// Label texts: texts kept in the model (expressions, value lists, button lists, program texts)
// refer to model elements by labels, an optional name, ":" and the element's decimal id. The
// functions here find, split and rewrite labels; they keep no state.

#include "platform/core/String.h"

// The position of the first occurrence of name in text that does not lie inside a double-quoted
// string, or -1. A double quote right after a backslash neither opens nor closes a string; single
// quotes delimit nothing. An occurrence after a string left open still counts.
int FindOutsideQuotes(const CString& text, const CString& name);

// ---- Finding and splitting labels ----

// Splits the text at the label whose colon is at nColon: head is the text before the label's
// name (leading blanks removed), name the run of letters, digits, "_" and blanks before the colon,
// id the digits after it and rest what follows them (trailing blanks removed). For a negative
// position head is the whole text, name and rest are empty and id is "-1".
void SplitLabelAt(CString text, int nColon, CString& head, CString& name, CString& id, CString& rest);

// Appends the id of every label of the text to the array (a "::" gives none), from count on;
// at most capacity entries are filled.
void CollectLabelIdArray(CString text, long* ids, int& count, int capacity);

// The ids of every label of the text, joined with ";".
void CollectLabelIdList(CString text, CString& idList);

// The text in stored form from nStart on: every label's name is dropped, its colon and id stay.
CString StripLabelNames(int nStart, CString text);
void StripLabelNamesInPlace(int nStart, CString& text);

// The next label at or after nPos: its name (leading blanks left in before), its id digits and
// the texts before and after it; nPos moves past the colon. FALSE when there is none.
BOOL FindNextLabel(int& nPos, CString text, CString& name, CString& id, CString& before, CString& after);

// Splits a label list into literal texts, names and ids: literal[i] precedes label i, and
// literal[count] is the text after the last label (its name empty, its id -1). Full-width colons
// and semicolons count as ":" and ";". The arrays hold capacity entries; when the text has more
// labels than fit, the last entry holds the rest of the text as its literal. Callers start count
// at 0; nScratch is the search position of the split.
void SplitLabelList(int& nScratch, CString text, CString* literals, CString* names, long* ids, int& count, int capacity);

// The capacity of the splits that LabelListsShareId makes.
#define SHARED_ID_LABEL_CAPACITY 100

// TRUE when a label of the first text has the id of a label of the second.
BOOL LabelListsShareId(CString labelsA, CString labelsB);

// ---- Renaming and re-numbering labels ----

// Replaces the whole occurrences of a name: neither a letter, a digit nor "_" may touch it (an
// occurrence that begins with ":" may follow anything).
void ReplaceWholeName(CString& text, CString oldName, CString newName);

// Re-numbers labels: each label takes the new id of the first pair whose old id it carries.
void RemapLabelIds(CString& text, CString* oldIds, CString* newIds, int count);

// Re-binds the labels from nStart on to the actors whose names they carry: mode 1 gives each the
// replacement name and the new id of its actor, other modes the replacement name only. A name
// that several actors carry is reported, and the last of them is taken.
void RemapActorLabels(int nStart, CString& text, CString* names, CString* replacementNames, int count, int mode, CString* newIds);

// TRUE when the name of every label of the text is in the ";" list of names; otherwise FALSE with
// the first name that is not.
BOOL CheckLabelNamesInList(CString labels, CString nameList, CString& missingName);

// Gives the scoped references "<id>::<member>" whose id is listed the listed new member name.
void RemapScopedReferences(int nStart, CString& text, long* ids, CString* names, int count);

// Puts the listed name in front of every label whose id is listed. In mode 1 the name reaches
// back to the previous ";", and a colon without an id is removed with its name.
void RenameLabelsById(int nStart, CString& text, long* ids, CString* names, int count, int mode);

// Every ":" + old id that no letter, digit or "_" follows becomes ":" + new id.
CString ReplaceColonReference(CString text, CString oldId, CString newId);

// In a ";" list of ":" + id entries, every entry of the old id becomes the entry of the new id.
CString ReplaceListReference(CString idList, CString oldId, CString newId);
