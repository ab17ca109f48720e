// The submit processes of a web form (the item each submits, its begin state, the form's user
// fields) and the rows of the model's web pages and of the form's transfer buttons.

#include "generator/web/WebFormBody.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/GenerationReport.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"

#include <string>
#include <unordered_map>

namespace {

// The file name of a page path: after its last "\", or its last "/" when it has none.
CString PageFileName(const CString& path)
{
    int cut = path.ReverseFind('\\');
    if (cut < 0)
        cut = path.ReverseFind('/');
    return path.Mid(cut + 1);
}

// The first non-empty Page_Used_By of each page's WEB_SUBMIT rows, read in one pass: a page that
// has none is not in the map.
std::unordered_map<long, CString> UsersOfPages()
{
    std::unordered_map<long, CString> users;
    CWebSubmitSet submit(theModelDatabase.m_pDatabase);
    submit.Open();
    for (; !submit.IsEOF(); submit.MoveNext())
        if (!submit.m_Page_Used_By.IsEmpty())
            users.emplace(submit.m_Web_Page_Matter_ID, submit.m_Page_Used_By);
    submit.Close();
    return users;
}

CString PageUsers(const std::unordered_map<long, CString>& users, long pageId)
{
    auto found = users.find(pageId);
    return found == users.end() ? CString() : found->second;
}

} // namespace

BOOL CCodeGenerator::AddWebFormSubmitRows(WebFormBody& body)
{
    const CString formText = IntToText((int)body.formId);
    for (CGenMatterRecord* link : RecordsOf(m_pProcessObjectList)) {
        if (ProcessLinkObjectOf(*link) != body.formId)
            continue;
        // 1. A submit process of the form (the word exactly in one of its three spellings).
        CString programmingName, category, informal;
        {
            CProcessSet process(theModelDatabase.m_pDatabase);
            process.m_strFilter = "Process_ID = " + IntToText((int)ProcessLinkProcessOf(*link));
            process.Open();
            if (!process.IsEOF()) {
                category = process.m_Process_Category;
                informal = process.m_Informal_Spec;
                programmingName = process.m_Programming_Name;
                programmingName.Trim();
                if (programmingName.IsEmpty())
                    MakeProgrammingName(process.m_Name, programmingName);
            }
            process.Close();
        }
        if (category != "submit" && category != "SUBMIT" && category != "Submit")
            continue;

        // 2, 3. The web element it submits: by the submit name, else by the digits of its
        // informal description.
        const int underscore = programmingName.Find('_');
        const CString submitName = underscore >= 0 ? programmingName.Mid(underscore + 1) : programmingName;
        long webId = -1;
        {
            CSubmitFormSet submits(theModelDatabase.m_pDatabase);
            submits.m_strFilter = "Submit_Form_Matter_ID = " + formText;
            submits.Open();
            for (; !submits.IsEOF(); submits.MoveNext()) {
                CString name;
                MakeProgrammingName(submits.m_Name, name);
                if (name == submitName) {
                    webId = submits.m_Submit_Sub_Matter_ID;
                    break;
                }
            }
            submits.Close();
        }
        if (webId < 0 && IsIntegerText(informal))
            webId = TextToLong(informal);
        if (webId < 0) {
            TellUser("Error! The submit relative to submit button only has a name ''" + programmingName + "'.\n" +
                              "It has no its 'Submit_Sub_Matter_ID' in a sub_tree of the form.",
                          MB_OK);
            SetError(1);
            return FALSE;
        }

        // 4. The form's item of that element.
        long itemId = -1;
        {
            CFormSubMatterSet items(theModelDatabase.m_pDatabase);
            items.m_strFilter = "FormingMatter_ID = " + formText + " AND Web_SubMatter_ID = " + IntToText((int)webId);
            items.Open();
            if (!items.IsEOF())
                itemId = items.m_SubMatter_ID;
            items.Close();
        }
        if (itemId < 0) {
            TellUser("Error! The submit relative to submit button only has a 'Web_SubMatter_ID' = '" +
                              IntToText((int)webId) + "'.\n" + "It has no its 'SubMatter_ID' in database data on form.",
                          MB_OK);
            SetError(1);
            return FALSE;
        }
        const CString itemText = IntToText((int)itemId);

        // 5. The item's object.
        CString objectName, objectShowName;
        {
            CMatterSet matter(theModelDatabase.m_pDatabase);
            matter.m_strFilter = "Matter_ID = " + itemText;
            matter.Open();
            if (!matter.IsEOF()) {
                objectName = matter.m_Programming_Object_Name;
                objectShowName = matter.m_Name;
            }
            matter.Close();
        }
        const CString variable = objectName + "_" + itemText;

        // 6. The begin state of the item's workflow; each further begin state is told.
        long tag = -1;
        {
            CWorkflowLinkSet links(theModelDatabase.m_pDatabase);
            links.m_strFilter = "WorkflowProcess_ID = " + itemText + " AND PreviousProcessTag = 1";
            links.Open();
            for (; !links.IsEOF(); links.MoveNext()) {
                if (tag < 0)
                    tag = links.m_WorkflowState_Tag;
                else
                    TellUser("Error! Not allow two 'beging-state's in this workflow (id = " + itemText + ")" +
                                      "Please delete other 'beging-state' and only remain one 'beging-state'.",
                                  MB_OK);
            }
            links.Close();
        }
        CString stateName = "Initial";
        if (tag > -1) {
            CWorkflowStateSet states(theModelDatabase.m_pDatabase);
            states.m_strFilter = "Tag = " + IntToText((int)tag);
            states.Open();
            if (!states.IsEOF())
                stateName = states.m_Workflow_State_Name;
            states.Close();
        }

        // 7. The rows, with the item's rule, users and unable condition.
        body.formProcesses += objectShowName + " ;" + variable + " ;" + programmingName + " ;" + stateName + " ;\r\n";
        body.submitUsedBy += variable + " ;";
        for (CGenMatterRecord* item : RecordsOf(m_pFormItemList))
            if (FormItemIdOf(*item) == itemId) {
                CString usedBy = FormItemUsedByOf(*item);
                usedBy.Replace(";", "$");
                CString stripped = StripNumberSuffixes(FormItemDisableConditionOf(*item));
                stripped.Replace("\"", "\\\"");
                body.submitUsedBy += FormItemRuleOf(*item) + " ;" + usedBy + " ;" + FormItemDisableConditionOf(*item) + " ;" + stripped + " ;";
                break;
            }

        // 8, 9. The form's user fields; a user name must be text.
        CString userName, userNameType, userId, userIdType;
        long userNameId = -1, userIdId = -1;
        FindUserFields(body.formId, userName, userNameId, userNameType, userId, userIdId, userIdType);
        if (userNameId > -1) {
            CString className = "CString";
            CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
            types.m_strFilter = "Data_Type = '" + SqlQuote(userNameType) + "'";
            types.Open();
            if (!types.IsEOF())
                className = types.m_Class_Name;
            types.Close();
            if (className != "CString")
                TellUser("Error! the object '" + userName + "' (id=" + IntToText((int)userNameId) +
                                  ")  data type must be a 'string'.",
                              MB_OK);
        }
        body.submitUsedBy += (userIdId > -1 ? userId + "_" + IntToText((int)userIdId) : CString()) + " ;" +
                             (userNameId > -1 ? userName + "_" + IntToText((int)userNameId) : CString()) + " ; ;\r\n";
    }
    return TRUE;
}

void CCodeGenerator::FindUserFields(long formId, CString& userName, long& userNameId, CString& userNameType,
                                    CString& userId, long& userIdId, CString& userIdType)
{
    userName.Empty();
    userId.Empty();
    userNameId = -1;
    userIdId = -1;
    // The form's data items in row order; the list grows with the form.
    std::vector<long> kept;
    {
        CFormSubMatterSet items(theModelDatabase.m_pDatabase);
        items.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
        items.Open();
        for (; !items.IsEOF(); items.MoveNext()) {
            const CString& kind = items.m_Item_Type;
            if (kind.Left(6) == "Button" || kind.Left(3) == "Web" || kind.Left(4) == "Form" ||
                kind.Left(6) == "Dialog" || kind.Left(7) == "Picture")
                continue;
            kept.push_back(items.m_SubMatter_ID);
        }
        items.Close();
    }
    for (long id : kept) {
        CMatterSet matter(theModelDatabase.m_pDatabase);
        matter.m_strFilter = "Matter_ID = " + IntToText((int)id);
        matter.Open();
        if (!matter.IsEOF()) {
            CString lower = matter.m_Programming_Object_Name;
            lower.MakeLower();
            if (theModelService.IsUserNameField(lower, CString())) {
                userName = matter.m_Programming_Object_Name;
                userNameId = matter.m_Matter_ID;
                userNameType = matter.m_Data_Type;
            } else if (theModelService.IsUserIdField(lower, CString())) {
                userId = matter.m_Programming_Object_Name;
                userIdId = matter.m_Matter_ID;
                userIdType = matter.m_Data_Type;
            }
        }
        matter.Close();
    }
}

void CCodeGenerator::AddWebFormPageRows(WebFormBody& body)
{
    // Every web page of the model, with the actors that may use it; the users of all pages are
    // read once rather than once per page.
    const std::unordered_map<long, CString> pageUsers = UsersOfPages();
    for (CGenMatterRecord* object : RecordsOf(m_pObjectList)) {
        if (ObjectDataTypeOf(*object) != "Web Page")
            continue;
        CString file = PageFileName(ObjectFormShowNameOf(*object));
        file.TrimRight();
        CString users = theModelService.ExpandActorIds(0, PageUsers(pageUsers, ObjectIdOf(*object)));
        users.Replace(";", "\\;");
        users = theModelService.ExpandActorIds(0, users);
        body.messagePages += IntToText((int)ObjectIdOf(*object)) + "; " + file + "; " + users + ";\r\n ";
    }

    // The form's transfer definitions. The first object of each page file name, read once when
    // the form has a target.
    std::unordered_map<std::string, long> pageOfFile;
    bool pagesRead = false;
    for (CGenMatterRecord* target : RecordsOf(m_pSubmitTargetList)) {
        if (SubmitTargetFormOf(*target) != body.formId)
            continue;
        const long sentId = SubmitTargetSentItemOf(*target);
        const long targetId = SubmitTargetTargetItemOf(*target);
        CString targetOwner = "-1", sentTable, targetName;
        if (targetId > 0) {
            if (const CGenMatterRecord* sent = FindMemberLinkOf(sentId))
                if (MemberLinkContainerIsTable(*sent) == 1)
                    sentTable = MemberLinkContainerNameOf(*sent);
            if (const CGenMatterRecord* link = FindMemberLinkOf(targetId)) {
                targetOwner = IntToText((int)MemberLinkContainerIdOf(*link));
                targetName = MemberLinkMemberNameOf(*link);
            }
        }
        // The target's path below the site's "WWW" folder, with "/" between its parts.
        CString address = SubmitTargetAddressOf(*target);
        int www = address.Find("\\WWW\\");
        if (www < 0)
            www = address.Find("/WWW/");
        CString path = www >= 0 ? address.Mid(www + 4) : address;
        path.Replace("\\", "/");
        const CString page = PageFileName(address);
        // The users of the page whose file name is the target's.
        CString users;
        {
            if (!pagesRead) {
                pagesRead = true;
                CMatterSet matter(theModelDatabase.m_pDatabase);
                matter.Open();
                for (; !matter.IsEOF(); matter.MoveNext())
                    pageOfFile.emplace(PageFileName(matter.m_FormShow_Name).Str(), matter.m_Matter_ID);
                matter.Close();
            }
            auto found = pageOfFile.find(page.Str());
            const long pageId = found == pageOfFile.end() ? -1 : found->second;
            if (pageId > -1) {
                users = PageUsers(pageUsers, pageId);
                users.Replace(";", "$");
                users = theModelService.ExpandActorIds(0, users);
            }
        }
        CString entryName = SubmitTargetTargetNameOf(*target);
        CString trimmedName = entryName;
        trimmedName.TrimRight();
        body.transferTargets += IntToText((int)SubmitTargetFormOf(*target)) + ";" +
                                IntToText((int)SubmitTargetItemOf(*target)) + ";" + IntToText((int)sentId) + ";" +
                                SubmitTargetSentVariableOf(*target) + ";" + SubmitTargetSentClassOf(*target) + ";" +
                                targetOwner + ";" + sentTable + ";" + trimmedName + ";" + path + ";" + page + ";" +
                                users + ";" + IntToText((int)targetId) + ";" + targetName + ";" +
                                SubmitTargetFormatOf(*target) + ";" + entryName + ";\r\n";
    }
}
