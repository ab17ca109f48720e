#include "platform/ui/FrontEnd.h"

#include "platform/ui/ControlProcs.h"
#include "platform/ui/Static.h"
#include "platform/ui/WindowStyles.h"

namespace afx_detail {
CFrontEnd* g_pFrontEnd = nullptr;
}

void AfxAttachFrontEnd(CFrontEnd* pFrontEnd)
{
    afx_detail::g_pFrontEnd = pFrontEnd;
}

WindowChange AfxChangeOfMessage(UINT message)
{
    switch (message) {
    case WM_SETTEXT:
        return WindowChange::Text;
    case WM_SETFONT:
        return WindowChange::Font;
    // A person's input, and the edits a program makes as one: text, caret, check or selection.
    case WM_CHAR:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case WM_AFX_COMBOPICK:
    case EM_REPLACESEL:
    case EM_UNDO:
    case EM_SETREADONLY:
    case EM_SETPASSWORDCHAR:
    case STM_SETICON:
    case PBM_SETRANGE:
    case PBM_SETRANGE32:
    case PBM_SETPOS:
    case PBM_DELTAPOS:
    case PBM_STEPIT:
        return WindowChange::State;
    case EM_SETSEL:
    case CB_SETEDITSEL:
    case LB_SETSEL:
    case LB_SETCURSEL:
    case LB_SELECTSTRING:
    case LB_SETTOPINDEX:
    case LB_SETCARETINDEX:
    case CB_SETCURSEL:
    case CB_SELECTSTRING:
    case CB_SHOWDROPDOWN:
        return WindowChange::Selection;
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    case CB_DELETESTRING:
    case CB_RESETCONTENT:
        return WindowChange::Items;
    case BM_SETCHECK:
    case BM_SETSTATE:
    case BM_CLICK:
        return WindowChange::Check;
    case BM_SETSTYLE:
        return WindowChange::Style;
    case SBM_SETPOS:
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
    case SBM_SETSCROLLINFO:
        return WindowChange::Scroll;
    case TVM_INSERTITEM:
    case TVM_DELETEITEM:
    case TVM_EXPAND:
    case TVM_SELECTITEM:
    case TVM_SETITEM:
    case TVM_SORTCHILDREN:
    case TVM_SETIMAGELIST:
    case TVM_ENSUREVISIBLE:
        return WindowChange::TreeItems;
    }
    return WindowChange::None;
}
