#pragma once
// The pieces of the form-definition book (CModelService::WriteFormDialogDefinitionBook).

#include "platform/core/String.h"
#include <vector>

// The summary of the form's items, lines ending CR LF; English, or Chinese when bChinese.
CString ComposeFormDefinitionSummary(long nFormID, BOOL bChinese);

// A reset value cut at every "&&": the first part bare, every later part "&&" and its text, each
// trimmed; an empty remainder after the last "&&" is no part.
std::vector<CString> SplitResetParts(const CString& strReset);

// The description with the document behind the marker line: the text before an earlier marker
// (trailing white space dropped) or the whole description, the marker and the document. When the
// result would pass the column's 32000 bytes, the document is cut at a whole character and *pCut
// set.
CString ReplaceDocument(const CString& strDescription, const CString& strDocument, BOOL* pCut);
