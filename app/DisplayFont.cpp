// The display fonts of the directory trees, the workflow diagrams and the form designer: the font
// dialog changes one of them, and View > Directory Font changes the trees'.
#include "common/OrvoApp.h"

#include "platform/gdi/GdiObject.h"
#include "platform/ui/FontDialog.h"

#include <memory>

void COrvoApp::ChooseDisplayFont(int index)
{
    // Only the four display fonts exist.
    if (index < 0 || index >= 4)
        return;
    // The dialog reads and, on OK, updates the description itself.
    CFontDialog dlg(&m_lfDisplayFont[index], CF_SCREENFONTS | CF_EFFECTS);
    dlg.m_cf.rgbColors = m_crDisplayFont[index];
    if (dlg.DoModal() != IDOK)
        return;
    m_crDisplayFont[index] = dlg.GetColor();
    auto pFont = std::make_unique<CFont>();
    if (!pFont->CreateFontIndirect(&m_lfDisplayFont[index]))
        return;
    delete m_pDisplayFont[index];
    m_pDisplayFont[index] = pFont.release();
}

void COrvoApp::OnDirectoryFont()
{
    ChooseDisplayFont(0);
}
