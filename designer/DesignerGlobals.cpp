#include "designer/DesignerGlobals.h"

CFormSubMatterObject theSelectedItem;
CFormSubMatterObject thePreviousSelectedItem;
int RealFormViewMode = 1;
int FindIdMode = 0;
CString FindIdText;
CString DefaultButtonGroupId;
CString thePlacementGroupId;
int TreeSearchByName = 1;

void ClearSelectionCopy(CFormSubMatterObject& item)
{
    item.SubMatter_ID = -1;
    item.FormingMatter_ID = -1;
    item.Web_SubMatter_ID = -1;
    item.Equal_To_Data = -1;
    item.Form_PageNo = 0;
    item.Name.Empty();
    item.Item_Type.Empty();
    item.Data_Type.Empty();
    item.Button_Used_By.Empty();
}

CFormSubMatterObject CurrentFormItem;
