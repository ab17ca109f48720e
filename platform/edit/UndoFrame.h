#pragma once
// Undo of the script editor works on lines: every change of its text is a line insertion, a line
// deletion or a line replacement, recorded with the line's former text and the caret and anchor
// of that moment. A CUndoFrame is one editing step: the changes between BeginUndoGroup and
// EndUndoGroup of the editor.

#include "platform/core/String.h"

#include <deque>

struct UndoAction
{
    enum Kind
    {
        Inserted = 0,
        Deleted = 1,
        Replaced = 2
    };
    CString m_strText; // the line before the change; empty for an insertion
    int m_nKind = Inserted;
    int m_nLine = 0;
    int m_nCaretCol = 0, m_nCaretLine = 0;
    int m_nAnchorCol = 0, m_nAnchorLine = 0;
};

class CUndoFrame
{
public:
    CUndoFrame() = default;
    CUndoFrame(const CUndoFrame&) = default;
    CUndoFrame(CUndoFrame&&) = default;
    CUndoFrame& operator=(const CUndoFrame&) = default;
    CUndoFrame& operator=(CUndoFrame&&) = default;
    virtual ~CUndoFrame() = default;

    void AddAction(const UndoAction& action) { m_Actions.push_back(action); }
    // The last action recorded, removed from the step; FALSE when the step is empty.
    BOOL TakeAction(UndoAction& action)
    {
        if (m_Actions.empty())
            return FALSE;
        action = m_Actions.back();
        m_Actions.pop_back();
        return TRUE;
    }
    void Clear() { m_Actions.clear(); }
    BOOL IsEmpty() const { return m_Actions.empty(); }

    std::deque<UndoAction> m_Actions;
};

// An undo or redo stack keeps this many steps; the oldest go first.
const int UndoStepLimit = 1000;
