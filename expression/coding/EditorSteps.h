#pragma once
// The editing steps the expression dialogs share on their colour editor: selecting by byte
// positions, finding the next blank or placeholder after the selection, and splitting the caret's
// line in two.

#include "platform/core/String.h"

class CColorEditWnd;
class CColorizer;
class CWnd;

// The expression editor of a dialog, 2 pixels inside the frame control nFrameId (or at a fixed
// place when the template has none): Courier New, the colorizer with the keyword list, the text
// without an undo step.
CColorEditWnd* CreateFramedEditor(CWnd* pDialog, int nFrameId, CColorizer& colorizer, int bReadOnly,
                                  const CString& text);

// Selects from the anchor to the caret, both given as byte offsets into their lines (kept within
// the lines).
void SelectEditorBytes(CColorEditWnd& e, int nAnchorByte, int nAnchorLine, int nCaretByte, int nCaretLine);

// Where the search for the next blank ended: on a placeholder "<<name>>" (its line, the byte of
// its "<<" and of its ">>"), which the caller selects as it wants; otherwise the search has
// selected what it found (the next space, the caret before a "<<" nothing closes, the end of the
// last line).
struct EditorBlank
{
    bool bPlaceholder = false;
    int nLine = 0;
    int nOpen = 0;
    int nClose = 0;
};

// Searches from the selection's anchor (past a selected space) over the following lines with text.
// FALSE when the anchor lies outside the text and nothing was searched.
BOOL FindNextEditorBlank(CColorEditWnd& e, EditorBlank& found);

// Splits the caret's line at the caret into two lines as one undo step and puts the caret at the
// start of the second; FALSE (nothing changed) when text is selected.
BOOL SplitEditorLineAtCaret(CColorEditWnd& e);
