// The second and third item passes of a form view's body: the forms its buttons and trees open,
// the button the Enter key presses, the objects a login button checks, and one control row per
// typed item.

#include "generator/forms/formview/FormViewBody.h"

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

void CCodeGenerator::RunFormViewSecondItemPass(FormViewBody& body)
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
        if (item->m_strText1 == "Button Login")
            AddFormViewLoginRows(body, *item);
    }
}

void CCodeGenerator::AddFormViewLoginRows(FormViewBody& body, const CGenMatterRecord& item)
{
    // The filter lists the objects the login checks: a text, ":" and an object id each.
    CString rest = item.m_strText2;
    rest.Trim();
    while (!rest.IsEmpty()) {
        const int semicolon = rest.Find(';');
        CString entry = semicolon >= 0 ? rest.Left(semicolon) : rest;
        rest = semicolon >= 0 ? rest.Mid(semicolon + 1) : CString();
        entry.Trim();
        if (entry.Find(':') < 0) {
            // The rest of the list is read as one last entry, whole.
            entry = rest;
            entry.Trim();
            rest.Empty();
            if (entry.Find(':') < 0)
                break;
        }
        const CString idText = entry.Mid(entry.Find(':') + 1);
        const long id = TextToLong(idText);
        if (const CGenMatterRecord* object = FindObjectRecord(id))
            body.checkSameData += IntToText((int)item.m_nNumber2) + "; " + IntToText((int)item.m_nNumber7) + "; " +
                                  object->m_strText1 + "_" + idText + ";\r\n";
    }
}

void CCodeGenerator::RunFormViewThirdItemPass(FormViewBody& body)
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
        CString control = "_Form_" + object->m_strText1;
        control.MakeUpper();
        CString usedBy = item->m_strText5;
        usedBy.Replace(";", "$");
        body.controlFunctions += body.identifier + "; " + body.classBase + "; " + setClass + "; " +
                                 (link ? link->m_strText6 : CString()) + "; " + object->m_strText1 + "; " + objectId +
                                 "; " + ControlClassOf(kind) + "; " + object->m_strText4 + "; " + kind + "; " +
                                 ((item->m_nNumber9 & 0x2) ? "1" : "0") + "; " + ((item->m_nNumber9 & 0x4) ? "1" : "0") +
                                 "; " + item->m_strText7 + "; " + item->m_strText8 + "; " + "IDC_" + body.stem +
                                 control + "_" + objectId + "; " + usedBy + "; \r\n";
    }
}
