#pragma once
// CChoiceComboBox: the combo box of the relation forms' choices (relation types, directions); a
// plain combo box under a name of its own.

#include "platform/ui/ComboBox.h"

class CChoiceComboBox : public CComboBox
{
};
