#pragma once
// Headless text measures: a fixed table per font face, scaled to the font's height in device
// pixels at 96 DPI, so that every position the system computes from text (and stores) is the
// same on every machine. Each face has an advance per ASCII character; a character beyond ASCII
// is as wide as two average characters, as the double-byte code page drew it (DbcsLength).

#include "platform/gdi/GdiTypes.h"

#include <vector>

// The measures of one face at one height, in device pixels.
struct FontMetrics
{
    int height = 0;          // cell height: ascent plus descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0; // cell height less the character height
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int advance[128] = {};   // advance of each ASCII character; 0 for control characters
};

// The measures of a font whose character (lfHeight < 0) or cell (lfHeight > 0) height is the
// given number of device pixels; faces the table does not know are measured as the sans-serif
// face. The result lives as long as the program.
const FontMetrics& AfxGetFontMetrics(LPCTSTR lpszFaceName, LONG lfHeightPixels);

// The face names the table knows, in its order (the faces a font dialog offers).
std::vector<LPCTSTR> AfxGetFontFaceNames();

// The advance of the text's first nCount bytes in device pixels; a character beyond ASCII
// counts twice the average width and is never split.
int AfxTextWidth(const FontMetrics& metrics, LPCTSTR text, int nCount);

// Where the measures come from on screen: the real font. A front end that draws text installs a
// measure that answers from the font it draws with; with none installed, the fixed table above
// answers, so every test measures the same on every machine.
class CTextMeasure
{
public:
    virtual ~CTextMeasure() = default;
    // The measures of the font, its lfHeight in device pixels. The result lives as long as the
    // measure.
    virtual const FontMetrics& Metrics(const LOGFONT& lf) = 0;
    // The advance of the text's first nCount bytes in the font, in device pixels.
    virtual int TextWidth(const LOGFONT& lf, LPCTSTR text, int nCount) = 0;
};

// Installs the measure (NULL goes back to the fixed table). The caller keeps it alive while
// installed.
void AfxSetTextMeasure(CTextMeasure* pMeasure);
CTextMeasure* AfxGetTextMeasure();
