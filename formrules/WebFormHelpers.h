#pragma once
// Small rules shared by the web-form services of the model service: ";" lists built entry by
// entry, normalised names, the stored form of collected item names, and the finding of the object
// whose data a service lists.

#include "platform/core/String.h"

#include <vector>

struct KeptObjectRow;

// Appends an entry to a ";" list: an empty list becomes the entry, otherwise ";" and the entry
// are added.
void AppendListEntry(CString& list, const CString& entry);
// The entries of a list (";" unless another separator is given) in order, empty ones included; none for an empty text.
std::vector<CString> SplitListEntries(const CString& list, TCHAR separator = ';');
// The targets of a transfer's target data list in order: the list trimmed (a leading ";" dropped),
// each entry trimmed on the right, empty entries left out.
std::vector<CString> SplitTransferTargets(CString targetList);
// The data name of a transfer target: the text before its "(" (or, without one, its "{"), then
// before its "|", trimmed on the right; bracketed tells whether it had a "(" or a "{".
CString TransferTargetName(const CString& target, BOOL& bracketed);
// A name as the web-form services compare it: ASCII letters in lower case and every blank as "_";
// trimmed on both sides first when bTrim is set.
CString NormalizeCompareName(CString name, BOOL bTrim);
// The kept object row's name with every "-" as "_"; the object row and its kept copy are rewritten
// when the name changed, so that the name the designer sees is the one the generated program uses.
CString StoreCollectedItemName(KeptObjectRow& row);
// Finds the object whose data are listed: the owner of the member when no object is given,
// otherwise the object of the process (climbing from variableProcessId when it is not negative,
// which then may receive the first parent reached). dataType is the object's data type. TRUE when
// the caller may go on; FALSE, after the log entry when neither a member nor an object is known,
// when it may not.
BOOL FindObjectOfElement(long& matterId, long memberId, long processId, long& variableProcessId, CString& dataType,
                         BOOL bAllowMemberWithoutObject);
