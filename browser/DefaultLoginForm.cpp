// The key and login members of a captured page: once the page's second scan is done, the table
// whose fields the page submits gets its key (named by the page, chosen by the designer, or a new
// automatic key), every web form of the page a hidden key item, and the table the three members
// that track the logins ("_IP_Address", "_IP_Not_Permit", "_IP_Time"). When an existing field
// became the key, the page's "Button Create" buttons save instead.

#include "browser/WebCaptureSink.h"

#include "dialogs/SelectOneDlg.h"
#include "browser/CaptureText.h"
#include "browser/IEHtmlView.h"
#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/NameTidy.h"
#include "common/OneOf.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsTree.h"
#include "formrules/FormSubMatterObject.h"
#include "model/DirectoryNodes.h"
#include "model/MatterObject.h"
#include "model/ModelObject.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

using capture::Id;
using capture::OneOf;

namespace {

struct TableMember
{
    CString name, dataType;
    long id = -1;
};

BOOL IsUserMember(const CString& name)
{
    return EndsWithOneOf(name, {"user name", "USER NAME", "User Name", "user_name", "USER_NAME", "User_Name",
                                "username", "USERNAME", "UserName", "Username"}) ||
           OneOf(name, {"user id", "USER ID", "User Id", "user_id", "USER_ID", "User_Id", "userid", "USERID", "UserId",
                        "Userid"});
}

// The members of the table in Matter row order; time and date members are left out.
std::vector<TableMember> DefaultLoginFormReadTableMembers(long tableId)
{
    std::vector<long> ids;
    ForEachModelRow<CMatterSubMatterSet>("Matter_ID = " + Id(tableId), [&](CMatterSubMatterSet& set) {
        ids.push_back(set.m_SubMatter_ID);
        return true;
    });
    std::vector<TableMember> members;
    if (ids.empty())
        return members;
    ForEachModelRow<CMatterSet>("", [&](CMatterSet& set) {
        if (std::find(ids.begin(), ids.end(), set.m_Matter_ID) != ids.end() && set.m_Data_Type != "Time" &&
            set.m_Data_Type != "Date")
            members.push_back({set.m_Name, set.m_Data_Type, set.m_Matter_ID});
        return true;
    });
    return members;
}

// The web forms of the page: its members in pair-row order.
std::vector<long> PageForms(long pageId)
{
    std::vector<long> forms;
    ForEachModelRow<CMatterSubMatterSet>("Matter_ID = " + Id(pageId), [&](CMatterSubMatterSet& set) {
        forms.push_back(set.m_SubMatter_ID);
        return true;
    });
    return forms;
}

// The page's directive texts, used up once the key is settled.
void EmptyPageDirectives()
{
    theOrderPageKind.Empty();
    theOrderTableName.Empty();
    theOrderArrowLines.Empty();
    theOrderParenLines.Empty();
    theOrderEqualLines.Empty();
    theOrderPageFile.Empty();
}

CString DataListKey(CString text)
{
    text.MakeLower();
    text.Replace(" ", "_");
    return text;
}

// Gives the element's directory node both labels; a missing node is made.
void LabelDirectoryNode(int container, long id, const CString& label, const CString& nativeLabel, LPCTSTR kind)
{
    if (CGraphicsTreeNode* pNode = FindDirectoryNode(container, id)) {
        CString native = nativeLabel;
        pNode->SetLabels(label, native);
        pNode->m_bModified = 1;
    } else {
        AddDirectoryNode(container, id, label, nativeLabel, kind, "", "");
    }
}

// The page's "Button Create" buttons become "Button Save" buttons, with their rows, nodes and the
// command processes named after them.
void ConvertCreateButtons(const std::vector<long>& forms)
{
    std::vector<long> members;
    for (long form : forms)
        ForEachModelRow<CMatterSubMatterSet>("Matter_ID = " + Id(form), [&](CMatterSubMatterSet& set) {
            members.push_back(set.m_SubMatter_ID);
            return true;
        });
    // The buttons first: the rows are changed one by one after the walk that found them.
    std::vector<long> buttons;
    ForEachModelRow<CMatterSet>("Data_Type = 'Button Create'", [&](CMatterSet& set) {
        if (std::find(members.begin(), members.end(), set.m_Matter_ID) != members.end())
            buttons.push_back(set.m_Matter_ID);
        return true;
    });
    for (long button : buttons) {
        const CString name = "Button Save" + Id(button);
        CString programmingName;
        MakeProgrammingName(name, programmingName);
        ForEachModelRow<CMatterSet>("Matter_ID = " + Id(button), [&](CMatterSet& set) {
            set.Edit();
            set.m_Name = name;
            set.m_FormShow_Name = "Button Save";
            set.m_Programming_Object_Name = programmingName;
            set.m_Data_Type = "Button Save";
            set.Update();
            return false;
        });
        LabelDirectoryNode(DIRECTORY_CONTAINER_OBJECT, button, name, "Button Save", "Matter");
    }
    for (size_t b = 0; b < buttons.size(); ++b) {
        ForEachModelRow<CFormSubMatterSet>("SubMatter_ID = " + Id(buttons[b]), [](CFormSubMatterSet& set) {
            set.Edit();
            set.m_Item_Type = "Button Save";
            set.Update();
            return true;
        });
    }
    if (buttons.empty())
        return;
    std::vector<std::pair<long, CString>> renamed;
    ForEachModelRow<CProcessSet>("Process_Category = 'Program Command'", [&](CProcessSet& set) {
        const CString& name = set.m_Name;
        if (name.IsEmpty() || name[0] < '0' || name[0] > '9')
            return true;
        for (long button : buttons) {
            const CString head = Id(button) + "::";
            if (name.Left(head.GetLength()) != head)
                continue;
            CString command = Id(button) + "::Button Create" + Id(button) + ";";
            command.Replace("Create", "Save");
            set.Edit();
            set.m_Name = command;
            set.m_ProcessShow_Name = command;
            set.m_Programming_Name = command;
            set.Update();
            renamed.emplace_back(set.m_Process_ID, command);
            break;
        }
        return true;
    });
    for (const auto& process : renamed)
        LabelDirectoryNode(DIRECTORY_CONTAINER_PROCESS, process.first, process.second, process.second, "Process");
}

}  // namespace

long CWebCaptureSink::CreateDefaultLoginForm()
{
    if (m_nPageTableId < 0)
        return -1;
    long tableId = m_nPageTableId;
    std::unique_ptr<CMatterObject> pTable(CMatterObject::LoadOrCreate(tableId));
    if (!pTable)
        return -1;
    const CString tableIdText = Id(tableId);
    const long pageId = m_pPageObject ? m_pPageObject->m_nMatterID : -1;
    const std::vector<TableMember> members = DefaultLoginFormReadTableMembers(tableId);
    long keyByType = -1;
    for (const TableMember& member : members)
        if (member.dataType.Left(12) == "Database Key" || member.dataType.Left(17) == "Database Auto Key")
            keyByType = member.id;

    const BOOL bSubmit = m_bHasNewDataBox;
    const BOOL bSourceTable = CaptureSourceTableId != -1;
    const BOOL bKeyType = !m_strKeyDataType.IsEmpty();
    const BOOL bChoosingKey = bSubmit && !bSourceTable && !bKeyType;

    // The choice of the key comes before anything is written: the list of members, the key the
    // page names, and a login table.
    long key = -1;
    if (bChoosingKey) {
        CString list;
        long namedKey = -1;
        BOOL bPosition = FALSE, bPassword = FALSE;
        int userEntry = -1;
        for (size_t m = 0; m < members.size(); ++m) {
            const TableMember& member = members[m];
            if (m > 0)
                list += ";";
            list += member.name + "    :" + Id(member.id);
            if (!theOrderTableName.IsEmpty() && member.name == theOrderTableName)
                namedKey = member.id;
            if (OneOf(member.name, {"position", "POSITION", "Position"}))
                bPosition = TRUE;
            if (EndsWithOneOf(member.name, {"password", "PASSWORD", "Password"}))
                bPassword = TRUE;
            if (IsUserMember(member.name))
                userEntry = (int)m;
        }
        const BOOL bLoginTable = bPosition && bPassword && userEntry >= 0;
        int preselected = userEntry;
        if (!bLoginTable) {
            if (!members.empty())
                list += ";";
            list += "(add-in a new index number as 'Database Auto Key')";
            preselected = (int)members.size();
        }

        key = namedKey;
        if (theOrderPageKind == "new") {
            if (theOrderTableName.IsEmpty())
                key = -1;
        } else if (!theOrderTableName.IsEmpty() && namedKey > 0) {
        } else if (!theOrderPageKind.IsEmpty()) {
        } else {
            CSelectOneDlg dialog(nullptr);
            dialog.m_strTitle = "Select an item which has no two same values in your database as A KEY:";
            dialog.m_strNameList = list;
            dialog.m_nSelectedIndex = preselected;
            if (dialog.DoModal() != IDCANCEL && dialog.m_nSelectedID >= 0 &&
                dialog.m_nSelectedIndex < (int)members.size())
                key = dialog.m_nSelectedID;
        }
    }

    // The key, the page's key items and the login members are one change of the model: a failure
    // or a kill keeps all of them or none.
    const int itemsBefore = m_pDoc ? (int)m_pDoc->m_listItems.GetCount() : 0;
    long result = -1;
    const BOOL written = CModelObject::WriteInTransaction([&] {
        if (bSubmit && !bSourceTable && bKeyType) {
            EmptyPageDirectives();
        } else if (!bSubmit && !bKeyType) {
            if (keyByType >= 0 && pageId >= 0)
                for (long form : PageForms(pageId))
                    AddOrLinkFormItem(form, keyByType, keyByType, "FALSE");
            result = keyByType;
        } else if (bChoosingKey) {
            EmptyPageDirectives();

            // The key: a new automatic key, or the chosen member made a key.
            const BOOL bChosen = key >= 0;
            if (!bChosen) {
                CString keyName = (m_pPageObject ? m_pPageObject->m_strProgrammingName : CString()) + "_ID";
                theModelService.FindOrCreateMember(1, pTable.get(), tableIdText, &key, &keyName, "",
                                                   "Database Auto Key Long", "", 0);
                if (key >= 0 && !keyName.IsEmpty() && pageId >= 0) {
                    const CString keyLabel = keyName + ":" + Id(key);
                    for (long form : PageForms(pageId))
                        ForEachModelRow<CSubmitTargetsSet>("FormingMatterID = " + Id(form), [&](CSubmitTargetsSet& set) {
                            const CString& target = set.m_Target_Data_List;
                            if (!target.IsEmpty() && target.Find(';') < 0 &&
                                DataListKey(target) != DataListKey(set.m_Send_Same_Data_List)) {
                                set.Edit();
                                set.m_Send_Same_Data_List = keyLabel;
                                set.Update();
                            }
                            return true;
                        });
                }
            } else {
                ForEachModelRow<CMatterSet>("Matter_ID = " + Id(key), [&](CMatterSet& set) {
                    const CString type = set.m_Data_Type;
                    CString message;
                    ReadFirstModelValue("Data_Type = '" + SqlQuote(type) + "'",
                                        &CUserDataTypeDefinitionSet::m_Data_Message, message);
                    CString keyType = type;
                    if (message == "Text" && type != "Password")
                        keyType = "Database Key Text255";
                    else if (message == "Int")
                        keyType = "Database Auto Key Long";
                    if (keyType != type) {
                        set.Edit();
                        set.m_Data_Type = keyType;
                        set.Update();
                    }
                    return false;
                });
            }

            // The hidden key item on every form; the buttons save into the existing key's rows.
            if (key >= 0) {
                if (pageId >= 0) {
                    const std::vector<long> forms = PageForms(pageId);
                    for (long form : forms)
                        AddOrLinkFormItem(form, key, key, "TRUE");
                    if (bChosen)
                        ConvertCreateButtons(forms);
                }
                ForEachModelRow<CFormSubMatterSet>("SubMatter_ID = " + Id(key), [&](CFormSubMatterSet& set) {
                    set.Edit();
                    set.m_Equal_To_Data = key;
                    set.Update();
                    return true;
                });
            }
            result = key;
        }

        // The members that track the logins.
        if (CaptureWithoutDatabase == 0) {
            m_bHasNewDataBox = FALSE;
            const int flag = bSourceTable ? 1 : 0;
            for (const auto& login : {std::make_pair("_IP_Address", "Memo"),
                                      std::make_pair("_IP_Not_Permit", "Boolean"), std::make_pair("_IP_Time", "Time")}) {
                long id = -1;
                CString name = login.first;
                if (!theModelService.FindOrCreateMember(1, pTable.get(), tableIdText, &id, &name, "", login.second, "",
                                                        flag) &&
                    !bSourceTable) {
                    result = -1;
                    return;
                }
            }
        }
    });
    if (!written) {
        // Nothing of it stays: the page's items and the directories are what the rows hold.
        if (m_pDoc)
            while ((int)m_pDoc->m_listItems.GetCount() > itemsBefore)
                delete static_cast<CFormSubMatterObject*>(m_pDoc->m_listItems.RemoveTail());
        RebuildDirectoriesFromModel();
        const CString text = NativeLanguageMode
                                 ? "网页的数据库表 '" + pTable->m_strName + "' 的键和登录字段无法写入模型，一个也没有保存。"
                                 : "The key and the login members of the page's table '" + pTable->m_strName +
                                       "' could not be written into the model; none of them was kept.";
        theApp.WriteLog(text);
        AfxMessageBox(text, MB_OK);
        return -1;
    }
    return result;
}

void CWebCaptureSink::AddOrLinkFormItem(long formId, long itemId, long linkId, CString hidden)
{
    if (itemId >= 0) {
        CString name;
        ReadFirstModelValue("Matter_ID = " + Id(itemId), &CMatterSet::m_Name, name);
        if (OneOf(name, {"_IP_Address", "_IP_Time", "_IP_Not_Permit", "_IP_Current_Time", "_IP_Current_Page",
                         "_IP_Checkout"}))
            return;
    }
    // The filter code of the generated application that reads the linked key.
    CString code;
    if (linkId >= 0) {
        CString linkType;
        ReadFirstModelValue("Matter_ID = " + Id(linkId), &CMatterSet::m_Data_Type, linkType);
        const CString field = ":" + Id(itemId);
        if (linkType.Left(13) == "Database Auto" || linkType == "Database Key Long" || linkType == "Database Key Integer")
            code = "\"[" + field + "] = \" + theCnv.Long_To_String(" + field + ")";
        else
            code = "\"[" + field + "] = '\" + " + field + " +  \"'\"";
    }

    CFormSubMatterObject* pItem = nullptr;
    if (m_pDoc)
        for (POSITION pos = m_pDoc->m_listItems.GetHeadPosition(); pos && !pItem;) {
            auto* p = static_cast<CFormSubMatterObject*>(m_pDoc->m_listItems.GetNext(pos));
            if (p && p->FormingMatter_ID == formId && p->SubMatter_ID == itemId)
                pItem = p;
        }

    BOOL bFound = FALSE;
    ForEachModelRow<CFormSubMatterSet>(
        "FormingMatter_ID = " + Id(formId) + " AND SubMatter_ID = " + Id(itemId), [&](CFormSubMatterSet& set) {
            set.Edit();
            set.m_Equal_To_Data = linkId;
            if (linkId >= 0)
                set.m_Filter_Rule = code;
            set.m_Form_PageNo = 0;
            set.Update();
            bFound = TRUE;
            return false;
        });
    if (bFound) {
        if (pItem) {
            pItem->Equal_To_Data = linkId;
            pItem->Filter_Rule = code;
        }
        return;
    }

    AddModelRow<CFormSubMatterSet>([&](CFormSubMatterSet& set) {
        set.m_FormingMatter_ID = formId;
        set.m_SubMatter_ID = itemId;
        set.m_Web_SubMatter_ID = -1;
        set.m_Item_Type = "EditBox";
        set.m_RowCharNo = 26;
        set.m_Line_Number = 1;
        set.m_Align_Text = 0;
        set.m_Manually_Set_Filter = 0;
        set.m_Condition_Of_Hiding = hidden;
        set.m_Condition_Of_Unable = "FALSE";
        set.m_Equal_To_Data = linkId;
        set.m_ResetData.Empty();
        set.m_Styles.Empty();
        set.m_Same_Database_Data.Empty();
        set.m_Filter_Rule = code;
        set.m_Allow_Change_Value = TRUE;
        set.m_Allow_Empty_Value = TRUE;
        set.m_Button_Attribute.Empty();
        set.m_Button_Attribute1.Empty();
        set.m_Button_Attribute2.Empty();
        set.m_Button_Used_By.Empty();
        set.m_Run_Process_Form_Dialog.Empty();
        set.m_Run_A_Dialog_Form = -1;
        set.m_Form_Special.Empty();
        set.m_Form_Color.Empty();
        set.m_Form_Picture.Empty();
        set.m_Item_Function.Empty();
        set.m_Form_Font.Empty();
        set.m_Group_ID.Empty();
        set.m_Form_PageNo = 0;
        set.m_X1 = 20;
        set.m_X2 = 120;
        set.m_Y1 = m_nFieldTop - 1;
        set.m_Y2 = m_nFieldTop - 31;
    });
    m_nFieldTop -= 45;
    if (m_pDoc) {
        auto* pNew = new CFormSubMatterObject();
        pNew->SubMatter_ID = itemId;
        pNew->FormingMatter_ID = formId;
        pNew->Web_SubMatter_ID = -1;
        pNew->Item_Type = "EditBox";
        pNew->Condition_Of_Hiding = "FALSE";
        pNew->Condition_Of_Unable = "FALSE";
        pNew->Equal_To_Data = linkId;
        pNew->Filter_Rule = code;
        pNew->Allow_Change_Value = TRUE;
        pNew->Allow_Empty_Value = FALSE;
        pNew->Run_A_Dialog_Form = -1;
        m_pDoc->m_listItems.AddTail(pNew);
    }
}
