#include "HalvaneAboutDlg.h"

#include "resource.h"

CHalvaneAboutDlg::CHalvaneAboutDlg() : CDialog(IDD_ABOUTBOX)
{
}
