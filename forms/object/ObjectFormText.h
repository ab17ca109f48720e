#pragma once
// Small model look-ups and texts that the handlers of the Object Definition Form share.

#include "common/TextConversions.h"
#include "platform/core/String.h"

#include <functional>
#include <vector>

namespace ObjectForm {

// Shows a string resource in a box with OK; with bNativeTwin its native twin (id + 10000) in
// native-language mode.
void ShowStringResource(UINT nID, BOOL bNativeTwin = FALSE);
// Shows a text with OK and, when bLog, writes it to the error log.
void ShowAndLog(const CString& text, BOOL bLog);
// The Matter_ID of the first Matter_SubMatter row that lists the Object as member; -1 for none.
long FirstOwnerOf(long nMatterID);
// TRUE when a Matter_SubMatter row lists a member of the Object.
BOOL HasMemberRows(long nMatterID);
// The Data_Type of an Object's row; FALSE when the row is missing.
BOOL ReadMatterType(long nMatterID, CString& type);
BOOL MatterRowExists(long nMatterID);
// Writes the Data_Type of the Object's row at once.
void WriteMatterDataType(long nMatterID, const CString& type);
// The Item_Name of every System_Defined_Name row of the list, in table order.
std::vector<CString> SystemListItems(const CString& listName);
// TRUE when another member of the owner has the name.
BOOL SiblingHasName(long nOwnerID, long nMatterID, const CString& name);
// A label's show name taken from its description: double quotes become single quotes, line feeds
// blanks, carriage returns are dropped.
CString FlattenedShowName(CString text);
// The first FORM_SUBMATTER row of the Object gets the line count of its show name, when its row
// has a row width.
void UpdateLabelLineCount(long nMatterID, const CString& showName);
// Runs work, which writes many rows, as one transaction; after a database failure every write
// is undone, the driver's message is shown and logged, and the answer is FALSE.
BOOL WriteOrReport(const std::function<void()>& work);
// The Object's node in the object directory takes the data type the Object now has: the directory
// (and the status bar over it) names the type the model holds.
void ShowTypeOnDirectoryNode(long nMatterID, const CString& type);

} // namespace ObjectForm

using namespace ObjectForm;
