// The target pass of a dialog form's class (the forms its buttons and trees open, the button the
// Enter key presses, the objects a login button checks) and its control function rows.

#include "generator/forms/dialog/DialogFormBody.h"

#include "common/TextConversions.h"
#include "generator/GenMatterRecord.h"
#include "generator/ObjectRecords.h"

#include <algorithm>

namespace {

const size_t kMaxRunTargets = 10;

BOOL OpensTarget(const CGenMatterRecord& item)
{
    const CString& kind = item.m_strText1;
    if (kind == "Directory Tree")
        return !item.m_strText2.IsEmpty();
    return (kind == "Button Add" || kind == "Button Move" || kind == "Button Open" || kind == "Button Run" ||
            kind == "Button Display All" || kind == "Button Make Message") &&
           !item.m_strText9.IsEmpty();
}

CString ControlClassOf(const CString& kind)
{
    if (kind.Left(8) == "ComboBox")
        return "CComboBox";
    if (kind.Left(7) == "ListBox")
        return "CListBox";
    if (kind.Left(10) == "Grid Table")
        return "CGridTable";
    if (kind == "Directory Tree")
        return "CTreeCtrl";
    return "CObList";
}

} // namespace

void CCodeGenerator::RunDialogTargetPass(DialogFormBody& body)
{
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        if (item->m_nNumber1 != body.formId)
            continue;
        const long target = item->m_nNumber7;
        if (OpensTarget(*item) && target > -1 && body.runTargets.size() < kMaxRunTargets &&
            std::find(body.runTargets.begin(), body.runTargets.end(), target) == body.runTargets.end())
            body.runTargets.push_back(target);
        // The last button with the Enter key in list order is the one it presses.
        if (item->m_nNumber9 & 0x10)
            m_strEnterKeyAddInOnOK = "\r\nEnterKeyAddInOnOK =;\r\nOn_" + item->m_strText10 + "_" +
                                     IntToText((int)item->m_nNumber2) + "();\r\n";
        // A login button whose list ends without an object ends the pass.
        if (item->m_strText1 == "Button Login" && !AddDialogLoginRows(body, *item))
            return;
    }
}

BOOL CCodeGenerator::AddDialogLoginRows(DialogFormBody& body, const CGenMatterRecord& item)
{
    // The list names the objects the login checks: a label, ":" and an object id each, separated
    // by ";". An entry without ":" ends the list; the text after it is read as its last entry.
    CString rest = item.m_strText2;
    rest.Trim();
    if (rest.IsEmpty())
        return FALSE;
    CString last;
    for (bool final = false; !final;) {
        const int semicolon = rest.Find(';');
        CString entry = semicolon >= 0 ? rest.Left(semicolon) : rest;
        const CString after = semicolon >= 0 ? rest.Mid(semicolon + 1) : CString();
        final = semicolon < 0;
        if (entry.Find(':') < 0 && !final) {
            entry = after;
            final = true;
        }
        rest = after;
        last = entry;
        last.Trim();
        const int colon = entry.Find(':');
        if (colon < 0)
            continue;
        CString idText = entry.Mid(colon + 1);
        idText.Trim();
        if (const CGenMatterRecord* object = FindObjectRecord(TextToLong(idText)))
            body.checkSameData += IntToText((int)item.m_nNumber2) + "; " + IntToText((int)item.m_nNumber7) + "; " +
                                  object->m_strText1 + "_" + idText + ";\r\n";
    }
    return !last.IsEmpty() && last.Find(':') >= 0;
}

void CCodeGenerator::RunDialogControlFunctionPass(DialogFormBody& body)
{
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        if (item->m_nNumber1 != body.formId)
            continue;
        const CGenMatterRecord* object = FindObjectRecord(item->m_nNumber2);
        if (!object)
            continue;
        bool typed = false;
        for (CGenMatterRecord* type : RecordsOf(m_pDataTypeList))
            if (type->m_strText1 == object->m_strText7) {
                typed = true;
                break;
            }
        if (!typed)
            continue;
        const CGenMatterRecord* link = nullptr;
        for (CGenMatterRecord* member : RecordsOf(m_pMemberList))
            if (member->m_nNumber2 == object->m_nNumber1) {
                link = member;
                break;
            }

        const CString& kind = item->m_strText1;
        const CString objectId = IntToText((int)object->m_nNumber1);
        CString setClass = " ";
        if (link && item->m_strText4.Left(14) == "Database Table")
            setClass = "C" + link->m_strText1 + "Set";
        CString control = "_FORM_" + object->m_strText1;
        control.MakeUpper();
        CString usedBy = item->m_strText5;
        usedBy.Replace(";", "$");
        body.controlFunctions += body.identifier + "; " + body.classBase + "; " + setClass + "; " +
                                 (link ? link->m_strText6 : CString()) + "; " + object->m_strText1 + "; " + objectId +
                                 "; " + ControlClassOf(kind) + "; " + object->m_strText4 + "; " + kind + "; " +
                                 ((item->m_nNumber9 & 0x2) ? "1" : "0") + "; " + ((item->m_nNumber9 & 0x4) ? "1" : "0") +
                                 "; " + item->m_strText7 + "; " + item->m_strText8 + "; IDC_" + body.stem + control +
                                 "_" + objectId + "; " + usedBy + "; \r\n";
    }
}
