// The kind of a captured submit button, chosen from the words of its caption and, when the caption
// alone says nothing, from the caption and the box name together.

#include "browser/WebCaptureSink.h"

#include "browser/CaptureText.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "common/OneOf.h"
#include "model/ModelService.h"

#include <initializer_list>

using capture::OneOf;

namespace {

BOOL BeginsWithOne(const CString& text, int n, std::initializer_list<const char*> words)
{
    const CString head = text.Left(n);
    for (const char* word : words)
        if (head == word)
            return TRUE;
    return FALSE;
}

BOOL EndsWithOne(const CString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        const int n = (int)strlen(word);
        if (text.GetLength() >= n && text.Right(n) == word)
            return TRUE;
    }
    return FALSE;
}

// "Button Save" when the page's table has a key member, else "Button Create".
CString TableKeyKind()
{
    if (CaptureSourceTableId > -1 && theModelService.HasDatabaseKeyField(CaptureSourceTableId))
        return "Button Save";
    return "Button Create";
}

}  // namespace

void CWebCaptureSink::ChooseButtonKind(const CString& C, const CString& N, int nSlot)
{
    CPageScan& scan = m_scan;
    for (CString& step : scan.strButtonSequence)
        step.Empty();
    scan.nButtonSteps = 5;
    m_bSingleStepButton = FALSE;
    CString kind;
    auto singleStep = [&]() {
        scan.nButtonSteps = 1;
        m_bSingleStepButton = TRUE;
    };

    // First pass: the caption alone, case kept.
    if (OneOf(C, {"login message", "LOGIN MESSAGE", "Login Message", "login_message", "LOGIN_MESSAGE",
                  "Login_Message"}))
        kind = "Button Login Message";
    else if (OneOf(C, {"login", "LOGIN", "Login"}))
        kind = "Button Login";
    else if (OneOf(C, {"create", "CREATE", "Create"}))
        kind = TableKeyKind();
    else if (OneOf(C, {"save existed", "SAVE EXISTED", "Save Existed"}))
        kind = "Button Save Existed";
    else if (OneOf(C, {"save", "SAVE", "Save"}))
        kind = "Button Save";
    else if (BeginsWithOne(C, 4, {"load", "LOAD", "Load"}))
        kind = "Button Load";
    else if (BeginsWithOne(C, 6, {"search", "SEARCH", "Search"}) || OneOf(C, {"select", "SELECT", "Select"}))
        kind = ContainsOneOf(C, {"all", "ALL", "All"}) ? "Button Select All" : "Button Select";
    else if (BeginsWithOne(C, 12, {"select delet", "SELECT DELET", "Select Delet"}))
        kind = "Button Select Deleting";
    else if (OneOf(C, {"delete record", "DELETE RECORD", "Delete Record"}))
        kind = "Button Delete Record";
    else if (OneOf(C, {"checkout", "CHECKOUT", "Checkout", "check out", "CHECK OUT", "Check Out"}))
        kind = "Button Checkout";
    else if (OneOf(C, {"clean database", "CLEAN DATABASE", "Clean Database"}))
        kind = "Button Clean Database";
    else if (OneOf(C, {"add", "ADD", "Add"}))
        kind = TableKeyKind();
    else if (BeginsWithOne(C, 3, {"to ", "TO ", "To ", "to_", "TO_", "To_", "go ", "GO ", "Go ", "go_", "GO_", "Go_"}) &&
             !EndsWithOne(C, {"_get", "_load", "_find", "_save", "_search"})) {
        kind = "Button Transfer";
        singleStep();
        scan.bWordTransfer = 1;
    } else if (EndsWithOne(C, {"send message", "SEND MESSAGE", "Send Message", "send_message", "SEND_MESSAGE",
                               "Send_Message", "set message", "SET MESSAGE", "Set Message", "set_message",
                               "SET_MESSAGE", "Set_Message", "make message", "MAKE MESSAGE", "Make Message",
                               "make_message", "MAKE_MESSAGE", "Make_Message", "generate message",
                               "GENERATE MESSAGE", "Generate Message", "generate_message", "GENERATE_MESSAGE",
                               "Generate_Message", "create message", "CREATE MESSAGE", "Create Message",
                               "create_message", "CREATE_MESSAGE", "Create_Message"}))
        kind = "Button Make Message";
    else if (EndsWithOne(C, {"open message", "OPEN MESSAGE", "Open Message", "open_message", "OPEN_MESSAGE",
                             "Open_Message", "get message", "GET MESSAGE", "Get Message", "get_message",
                             "GET_MESSAGE", "Get_Message", "see message", "SEE MESSAGE", "See Message",
                             "see_message", "SEE_MESSAGE", "See_Message", "take message", "TAKE MESSAGE",
                             "Take Message", "take_message", "TAKE_MESSAGE", "Take_Message", "receive message",
                             "RECEIVE MESSAGE", "Receive Message", "receive_message", "RECEIVE_MESSAGE",
                             "Receive_Message", "accept message", "ACCEPT MESSAGE", "Accept Message",
                             "accept_message", "ACCEPT_MESSAGE", "Accept_Message"})) {
        kind = "Button Open Message";
        singleStep();
    } else if (OneOf(C, {"reset", "RESET", "Reset"})) {
        kind = "Button Reset";
        singleStep();
    }

    // Second pass: caption and name together, in lower case.
    if (kind.IsEmpty()) {
        CString lowCaption = C, lowName = N;
        lowCaption.MakeLower();
        lowName.MakeLower();
        const CString T = lowCaption + "_" + lowName;
        const BOOL bIn = T.Find(" in") >= 0;
        const BOOL bAll = T.Find("all") >= 0;
        if (ContainsOneOf(T, {"login message", "login_message"}))
            kind = "Button Login Message";
        else if (ContainsOneOf(T, {"login"}))
            kind = "Button Login";
        else if (ContainsOneOf(T, {"create"}))
            kind = TableKeyKind();
        else if (ContainsOneOf(T, {"save existed"}))
            kind = "Button Save Existed";
        else if (ContainsOneOf(T, {"save", "edit"}))
            kind = TableKeyKind();
        else if (ContainsOneOf(T, {"select delet"}))
            kind = "Button Select Deleting";
        else if (ContainsOneOf(T, {"delete record", "move", "replace"}))
            kind = "Button Delete Record";
        else if (ContainsOneOf(T, {"clean record", "clean table record"}))
            kind = "Button Clean Database";
        else if (ContainsOneOf(T, {"delete"}))
            kind = "Button Delete Record";
        else if (ContainsOneOf(T, {"search", "select"}))
            kind = bAll ? "Button Select All" : "Button Select";
        else if (ContainsOneOf(T, {"reset"}))
            kind = "Button Reset";
        else if (!bIn && ContainsOneOf(T, {"list", "show", "load", "open", "display", "see", "watch", "look", "remind",
                                      "remember", "forget", "get", "receive", "retrieve", "search", "reference",
                                      "take"}))
            kind = bAll ? "Button Select All" : "Button Load";
        else if (ContainsOneOf(T, {"message"}))
            kind = "Button Make Message";
    }

    // Default: a transfer until a bound input box was met, then the table key test.
    if (kind.IsEmpty()) {
        if (!m_bBoundInputSeen) {
            kind = "Button Transfer";
            singleStep();
        } else
            kind = TableKeyKind();
    }

    // A transfer as the first operation of a form with a key box, on pages without any plain
    // visible input box, is better a load.
    const int bKeyBox = nSlot >= 0 && nSlot < (int)scan.formSlots.size() ? scan.formSlots[nSlot].bFormKeyBox : 0;
    if (bKeyBox == 1 && m_bNoPlainInputSeen && kind == "Button Transfer") {
        kind = "Button Load";
        m_bKindAdjusted = TRUE;
        m_bSingleStepButton = FALSE;
        scan.nButtonSteps = 5;
        theApp.WriteLog(CString("Note. This form has 'Equal_To_Data' or 'KeyWord' text box\n") +
                        "It is better to use a 'Button Load' instead of 'Button Transfer' as a first operation in the "
                        "web form (id=" +
                        scan.formSlots[nSlot].strFormId + ").\n");
    }
    scan.strButtonSequence[0] = kind;
}
