#pragma once
// Help > About: the program's name and version.

#include "platform/ui/Dialog.h"

class CHalvaneAboutDlg : public CDialog
{
public:
    CHalvaneAboutDlg();
};
