#pragma once
// How the item definition dialog's values are read back into an item record: by the item
// definition opened from a workflow node, and by Show Setting of a captured page.

class CFormItemDefinitionDlg;
class CFormSubMatterObject;

// Copies the dialog's values into the record after OK. The value source and the dialog reference
// give their ids after a colon (the last one, the first one); a missing or non-decimal id is -1.
// An unchecked value source keeps a list's own source when the item belongs to no table.
void CopyItemDefinitionIntoRecord(const CFormItemDefinitionDlg& dlg, CFormSubMatterObject& record);

// The values that every write-back takes from the dialog as they are: the shown name, the box's
// size, the filter rule and whether it is set by hand, the kind, the same-data link, the change
// and empty-value permissions, what runs after closing, the reset value (without trailing
// blanks), the form, the hiding and disabling conditions, the alignment and the form special.
// The item's name, its value source and its dialog reference are the caller's to set.
void CopyItemDefinitionFields(const CFormItemDefinitionDlg& dlg, CFormSubMatterObject& record);
