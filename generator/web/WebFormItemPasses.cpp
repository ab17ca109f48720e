// The item passes of a web form that come before its value rows: the first pass (the support
// sources the items need, the item groups, the message-map rows with the buttons' pictures, the
// directory trees with the values they send, where a list's reset value comes from), the target
// pass (the forms the items open, the Enter key, the objects a login or check button compares)
// and the control function rows with the checks of buttons that only some users may press.

#include "generator/web/WebFormBody.h"

#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/forms/FormTexts.h"
#include "generator/GenerationReport.h"
#include "model/ModelService.h"
#include "platform/ui/MessageBox.h"

#include <climits>

namespace {

// The fifty "1" of the first field of the two command rows.
const CString kWebFormItemPassesAllOnes('1', 50);
// The candidates of the user fields of one button grow with the form; this many are usual.
const size_t kUsualUserCandidates = 200;

void WebFormItemPassesShowAndLog(const CString& message)
{
    TellUser(message, MB_OK);
    theApp.WriteLog(message);
}

} // namespace

long CCodeGenerator::WebFormIdOf(const CString& idText, const CGenMatterRecord& item, BOOL bTree)
{
    if (IsIntegerText(idText))
        return TextToLong(idText);
    // Told without a question: the run goes on, and the flag says it failed.
    WebFormItemPassesShowAndLog((bTree ? "Error! the tree control (ID= " : "Error! the item (ID= ") + IntToText((int)FormItemIdOf(item)) +
               ") data is wrong");
    SetError(1);
    return -1;
}

void CCodeGenerator::RunWebFormFirstItemPass(WebFormBody& body)
{
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        if (FormItemFormOf(*item) != body.formId)
            continue;
        const CString& kind = FormItemKindOf(*item);
        AddDialogSupportIncludes(body.scrollMark, body.includeLines, body.headerIncludes, *item);
        AddFormItemGroupRows(*item, body.groupKeys);
        if (AddWebFormCommandRows(body, *item) && kind == "Directory Tree")
            AddWebFormTreeRows(body, *item);
        AddFormListResetSource(*item, body.listResetSources);
    }
}

BOOL CCodeGenerator::AddWebFormCommandRows(WebFormBody& body, const CGenMatterRecord& item)
{
    const CGenMatterRecord* object = CommandRowObject(item);
    if (!object)
        return FALSE;
    const CString& kind = FormItemKindOf(item);
    const CString head = body.identifier + "; " + kind + "; " + ObjectNameOf(*object) + "; " +
                         IntToText((int)ObjectIdOf(*object)) + "; ";
    const BOOL takesData =
        FormItemHidingConditionOf(item) != "TRUE" && FormItemDisableConditionOf(item) != "TRUE" && (FormItemFlagsOf(item) & 0x2) && IsValueItemKind(kind);
    CString pictureKind, pictureId;
    ReadCommandRowPicture(body.formId, item, body.headerIncludes, pictureKind, pictureId);
    m_strOnCommand222Block += kWebFormItemPassesAllOnes + "; " + head + ObjectClassNameOf(*object) + "; 0; 0; 0; \r\n";
    CString grid = head;
    for (CGenMatterRecord* web : RecordsOf(m_pFormItemDetailList))
        if (FormItemDetailFormOf(*web) == FormItemFormOf(item) && FormItemDetailItemOf(*web) == FormItemIdOf(item)) {
            grid += IntToText((int)FormItemDetailWidthOf(*web)) + "; " + IntToText((int)FormItemDetailHeightOf(*web)) +
                    ";\r\n";
            break;
        }
    m_strOnCommandGridBlock += grid;
    m_strOnCommandBlock += kWebFormItemPassesAllOnes + "; " + head + ObjectClassNameOf(*object) + "; " + (takesData ? "1; " : "0; ") +
                           ObjectFormShowNameOf(*object) + "; " + pictureKind + "; " + pictureId + ";\r\n";
    return TRUE;
}

void CCodeGenerator::AddWebFormTreeRows(WebFormBody& body, const CGenMatterRecord& item)
{
    // The levels: up to three parts of a text, ":" and the object id of one level. A missing ";"
    // is told once and leaves the levels from there unread; an id that is no number is told each.
    const CString& levels = FormItemSpecialOf(item);
    CString idTexts[3];
    long levelIds[3] = {LONG_MIN, LONG_MIN, LONG_MIN};
    int read = 0;
    const int first = levels.Find(';');
    if (first >= 0) {
        idTexts[0] = TextAfterColon(levels.Left(first));
        read = 1;
        const CString rest = levels.Mid(first + 1);
        const int second = rest.Find(';');
        if (second >= 0) {
            idTexts[1] = TextAfterColon(rest.Left(second));
            const CString rest2 = rest.Mid(second + 1);
            const int third = rest2.Find(';');
            idTexts[2] = TextAfterColon(third >= 0 ? rest2.Left(third) : rest2);
            read = 3;
        }
    }
    if (read < 3)
        WebFormItemPassesShowAndLog("Error! the tree control (ID= " + IntToText((int)FormItemIdOf(item)) + ") data is wrong");
    for (int level = 0; level < read; ++level)
        levelIds[level] = WebFormIdOf(idTexts[level], item, TRUE);

    AddFormTreeLevelRow(item, idTexts, levelIds, body.includeLines, body.treeDefinitions);

    // The values the tree sends; an entry without ":" makes the rest of the rule one last entry.
    AddFormTreeSendRows(item, body.returnVariables, TRUE, body.treeSendValues,
                        [this, &item](const CString& text) { return WebFormIdOf(text, item, TRUE); });
}

void CCodeGenerator::RunWebFormTargetPass(WebFormBody& body)
{
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        if (FormItemFormOf(*item) != body.formId)
            continue;
        NoteFormRunTargetAndEnterKey(*item, body.runTargets);
        const CString& kind = FormItemKindOf(*item);
        if (kind != "Button Login" && kind != "Button Check")
            continue;
        // The objects the button compares; a button without any ends the pass.
        CString rule = FormItemRuleOf(*item);
        rule.Trim();
        if (rule.IsEmpty())
            return;
        while (!rule.IsEmpty()) {
            const int semicolon = rule.Find(';');
            CString entry = semicolon >= 0 ? rule.Left(semicolon) : rule;
            rule = semicolon >= 0 ? rule.Mid(semicolon + 1) : CString();
            entry.Trim();
            const int colon = entry.Find(':');
            if (colon < 0)
                continue;
            CString idText = entry.Mid(colon + 1);
            idText.Trim();
            if (const CGenMatterRecord* object = FindObjectRecord(WebFormIdOf(idText, *item, FALSE)))
                body.checkSameData += IntToText((int)FormItemIdOf(*item)) + "; " + IntToText((int)FormItemTargetFormOf(*item)) + "; " +
                                      ObjectNameOf(*object) + "_" + idText + ";\r\n";
        }
    }
}

void CCodeGenerator::RunWebFormControlFunctionPass(WebFormBody& body)
{
    // A web form's used-by list loses its trailing blanks; in a web program an item used by some
    // actors gets the row of its user fields.
    AddFormControlFunctionRows(body.formId, body.identifier, body.classBase, body.stem, body.controlFunctions, TRUE,
                               [&](const CGenMatterRecord& item, const CString& usedBy) {
                                   if (m_bWebProgram > 0 && !usedBy.IsEmpty())
                                       AddWebFormButtonUserRow(body, item);
                               });
}

void CCodeGenerator::AddWebFormButtonUserRow(WebFormBody& body, const CGenMatterRecord& item)
{
    // The data items of the form that may hold the user's name or id.
    std::vector<long> candidates;
    candidates.reserve(kUsualUserCandidates);
    for (CGenMatterRecord* other : RecordsOf(m_pFormItemList)) {
        if (FormItemFormOf(*other) != body.formId)
            continue;
        const CString& kind = FormItemKindOf(*other);
        if (kind == "Label" || kind.Left(6) == "Button" || kind.Left(3) == "Web" || kind.Left(4) == "Form" ||
            kind.Left(6) == "Dialog" || kind.Left(7) == "Picture")
            continue;
        candidates.push_back(FormItemIdOf(*other));
    }
    struct Field
    {
        CString name;
        long id = -1;
    };
    Field names[2], ids[2];
    int nameCount = 0, idCount = 0;
    for (long candidate : candidates)
        for (CGenMatterRecord* object : ObjectRecordsOfId(candidate)) {
            const CString& name = ObjectNameOf(*object);
            CString lower = name;
            lower.MakeLower();
            if (lower == "user_name" || theModelService.IsUserNameField(name, CString())) {
                if (nameCount < 2)
                    names[nameCount++] = {name, ObjectIdOf(*object)};
            } else if (lower == "user_id" || theModelService.IsUserIdField(name, CString())) {
                if (idCount < 2)
                    ids[idCount++] = {name, ObjectIdOf(*object)};
            }
        }

    // The program takes the user's position from the user the web server authenticated, looked up
    // in the login-password-management set, never from a field of the form (anyone can type a name
    // into one): a form needs no user field, nor only one of each kind, and no message says so.
    // The row names the fields a form has, as the patterns are given them.
    if (nameCount > 0 || idCount > 0) {
        CString idVariable, nameVariable;
        if (nameCount < 2 && idCount < 2) {
            if (idCount == 1) {
                CString programmingName;
                MakeProgrammingName(ids[0].name, programmingName);
                idVariable = programmingName + "_" + IntToText((int)ids[0].id);
            }
            if (nameCount == 1) {
                CString programmingName;
                MakeProgrammingName(names[0].name, programmingName);
                nameVariable = programmingName + "_" + IntToText((int)names[0].id);
            }
        }
        body.buttonUsedBy += IntToText((int)FormItemIdOf(item)) + "; " + idVariable + "; " + nameVariable + "; \r\n";
    }

    const CString fix = "Please fix the problem, or you delete the requirement 'buttob user by' for your all button.";
    if (m_strPositionSetName.IsEmpty())
        TellUser("Warning ! There are no database table that can be selected as such a 'Password' "
                      "login-password-management set.\nA login-password-management set must contain:\n"
                      "(1) a name 'Password' in the set.\n(2) a name 'User_Name' or a 'User_Id' as a key word in the set.\n" +
                          fix,
                      MB_OK);
    else if (!m_bPositionSetUserNameIsKey && !m_bPositionSetUserIdIsKey)
        TellUser("Warning ! The set (id=" + m_strPositionSetName +
                          ") has been selected as a 'Password' login-password-management' set.\n"
                          "But its field name 'User_Name' or 'User_Id' must a key word in the set.\n" + fix,
                      MB_OK);
}
