// The form rules' side of the expression builder: opening it on one text of a form or its item,
// and the circularity check of reset values that the builder's OK calls.

#include "formrules/FormStore.h"

#include "expression/coding/ProgramCodingDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <memory>
#include <vector>

CString CFormStore::EditExpressionInBuilder(long elementCode, CString unused, long formId, long itemId,
                                            CString furtherText, CString title, CString text, CString kind, long flag)
{
    (void)unused;
    // The form's object lives for this run of the builder only; a negative id would add a row.
    std::unique_ptr<CMatterObject> pForm;
    if (formId >= 0) {
        long id = formId;
        pForm.reset(CMatterObject::LoadOrCreate(id));
    }
    CString kindWord = kind;
    if (kind == "Process") {
        kindWord = "Statement";
        if (elementCode == BUILDER_KIND_FORM_ITEM) {
            // A button runs statements; any other item's run target is read as its data type.
            const CString dataType = theModelDatabase.GetMatterDataType(IntToText((int)itemId));
            if (dataType.Left(6) != "Button")
                kindWord = dataType;
        }
    }
    return RunProgramCodingDialog(title, elementCode, pForm.get(), itemId, furtherText, text, kindWord, (BOOL)flag,
                                  true);
}

BOOL CModelService::CheckResetCircularDefinition(long formId, long itemId, CString newReset)
{
    // The items whose stored reset value names this item.
    const CString itemText = IntToText((int)itemId);
    std::vector<CString> users;
    {
        CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext())
            if (HasColonReference(itemText, rows.m_ResetData))
                users.push_back(IntToText((int)rows.m_SubMatter_ID));
        rows.Close();
    }
    for (const CString& user : users) {
        if (!HasColonReference(user, newReset))
            continue;
        const CString message =
            NativeLanguageMode ? CString("出错! 这个'重置新值'的定义造成一个循环定义错误:\n"
                                         "\t定义A项的值用了B项，而定义B项的值又用了A项的值,\n"
                                         "\t合起来，定义A项的值是使用了A项本身的值.不行!\n "
                                         "请修改这个'重置新值'的定义")
                               : CString("Error! This reset definition makes a circular problem:\n"
                                         "\tthis item's reseted value contains 'some' item,\n"
                                         "\tbut the 'some' item's reseted value also contains this item.\n "
                                         "Please check, and change your 'reset' definition");
        TellUser(message);
        theApp.WriteLog(message);
        return FALSE;
    }
    return TRUE;
}
