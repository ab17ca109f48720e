#include "books/WindowPicture.h"

#include "platform/core/Path.h"
#include "platform/gdi/BmpFile.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Wnd.h"

BOOL CWindowPicture::SaveWindowPicture(const char* fileName, CWnd* pWnd, int)
{
    CFrontEnd* pFrontEnd = AfxGetFrontEnd();
    if (!pFrontEnd || !pWnd || !pWnd->GetSafeHwnd())
        return FALSE;
    // Rendering a window paints it; a paint that saves its own picture must not start another.
    static bool s_bCapturing = false;
    if (s_bCapturing)
        return FALSE;
    s_bCapturing = true;
    BitmapPixels pixels;
    const BOOL bRendered = pFrontEnd->RenderWindow(pWnd->GetSafeHwnd(), pixels);
    s_bCapturing = false;
    if (!bRendered || pixels.width <= 0 || pixels.height <= 0)
        return FALSE;
    const std::vector<unsigned char> bytes = AfxEncodeBmp(pixels);
    FILE* file = AfxFopen(fileName, "wb");
    if (!file)
        return FALSE;
    const BOOL bWritten = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return fclose(file) == 0 && bWritten;
}
