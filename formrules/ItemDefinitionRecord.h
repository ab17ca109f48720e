#pragma once
// How the item definition opened from a workflow node reads its dialog back into the item record.

class CFormItemDefinitionDlg;
class CFormSubMatterObject;

// Copies the dialog's values into the record after OK. The value source and the dialog reference
// give their ids after a colon (the last one, the first one); a missing or non-decimal id is -1.
// An unchecked value source keeps a list's own source when the item belongs to no table.
void CopyItemDefinitionIntoRecord(const CFormItemDefinitionDlg& dlg, CFormSubMatterObject& record);
