#include "platform/edit/ScriptText.h"

#include "platform/gdi/SysColor.h"

#include <algorithm>

CScriptText::CScriptText() : m_pColorizer(&m_DefaultColorizer) {}

CScriptText::~CScriptText() = default;

void CScriptText::CountLength(const CString& line, int delta)
{
    int length = DbcsLength(line);
    int& count = m_LengthCounts[length];
    count += delta;
    if (count <= 0)
        m_LengthCounts.erase(length);
}

void CScriptText::CheckColorSources()
{
    ColorSources now;
    now.pColorizer = m_pColorizer;
    now.wordsVersion = m_pColorizer->GetWordsVersion();
    now.keywordCount = m_pColorizer->m_Keywords.size();
    now.upperCase = m_pColorizer->m_bUpperCase;
    now.colorizerState = m_pColorizer->GetColorState();
    now.cellBack = GetSysColor(COLOR_INFOBK);
    if (!(now == m_ColorSources)) {
        m_ColorSources = now;
        ++m_nColorGeneration;
    }
}

void CScriptText::Colorize(const CString& text, int index)
{
    CheckColorSources();
    m_pColorizer->Colorize(text, m_ForeColors.at((size_t)index), m_BackColors.at((size_t)index));
    LineColorState& state = m_LineColorStates.at((size_t)index);
    state.coloredIn = m_nColorGeneration;
    state.runsMade = false;
}

BOOL CScriptText::RefreshLineColors(int index, BOOL bCheckSources)
{
    if (bCheckSources)
        CheckColorSources();
    if (m_LineColorStates.at((size_t)index).coloredIn == m_nColorGeneration)
        return FALSE;
    RecolorLine(index);
    return TRUE;
}

const std::vector<CScriptText::ColorRun>& CScriptText::MakeColorRuns(int index, COLORREF noFore, COLORREF noBack,
                                                                    bool& bAscii)
{
    RefreshLineColors(index, FALSE);
    LineColorState& state = m_LineColorStates.at((size_t)index);
    if (state.runsMade && state.runsNoFore == noFore && state.runsNoBack == noBack) {
        bAscii = state.runsAscii;
        return state.runs;
    }
    // Made in a kept scratch list and copied once at their final size: a line's runs are one
    // allocation.
    std::vector<ColorRun>& runs = m_RunScratch;
    runs.clear();
    const CString& text = m_Lines.ElementAt(index);
    const CColorVector& fore = m_ForeColors.at((size_t)index);
    const CColorVector& back = m_BackColors.at((size_t)index);
    LPCTSTR bytes = text.GetString();
    int length = text.GetLength();
    bool ascii = true;
    for (int pos = 0, col = 0; pos < length;) {
        unsigned char lead = (unsigned char)bytes[pos];
        int next = lead < 0x80 ? pos + 1 : NextCharPos(bytes, length, pos);
        COLORREF f = (size_t)col < fore.size() ? fore[(size_t)col] : noFore;
        COLORREF b = (size_t)col < back.size() ? back[(size_t)col] : noBack;
        if (runs.empty() || runs.back().crText != f || runs.back().crBack != b)
            runs.push_back(ColorRun{0, f, b});
        runs.back().nEnd = (UINT)next;
        ascii = ascii && lead < 0x80;
        col += lead < 0x80 ? 1 : 2;
        pos = next;
    }
    state.runs = std::vector<ColorRun>(runs.begin(), runs.end());
    state.runsMade = true;
    state.runsAscii = ascii;
    state.runsNoFore = noFore;
    state.runsNoBack = noBack;
    bAscii = ascii;
    return state.runs;
}

void CScriptText::InsertLine(const CString& text, int index, BOOL colorize)
{
    index = std::clamp(index, 0, GetLineCount());
    CString stored = text;
    // A leading NUL byte is not part of a line.
    if (!stored.IsEmpty() && stored[0] == '\0')
        stored = stored.Mid(1);
    m_Lines.InsertAt(index, stored);
    CountLength(stored, 1);
    m_ForeColors.insert(m_ForeColors.begin() + index, CColorVector());
    m_BackColors.insert(m_BackColors.begin() + index, CColorVector());
    m_LineColorStates.insert(m_LineColorStates.begin() + index, LineColorState());
    if (colorize) {
        UpdateLongestLine();
        Colorize(stored, index);
    }
}

void CScriptText::SetLine(const CString& text, int index)
{
    CString& line = m_Lines.ElementAt(index);
    if (line != text) {
        CountLength(line, -1);
        line = text;
        CountLength(line, 1);
    }
    Colorize(text, index);
    UpdateLongestLine();
}

void CScriptText::DeleteLine(int index)
{
    if (index < 0 || index >= GetLineCount())
        return;
    CountLength(m_Lines.ElementAt(index), -1);
    m_Lines.RemoveAt(index);
    m_ForeColors.erase(m_ForeColors.begin() + index);
    m_BackColors.erase(m_BackColors.begin() + index);
    m_LineColorStates.erase(m_LineColorStates.begin() + index);
    UpdateLongestLine();
}

void CScriptText::Clear()
{
    m_Lines.RemoveAll();
    m_LengthCounts.clear();
    m_ForeColors.clear();
    m_BackColors.clear();
    m_LineColorStates.clear();
    UpdateLongestLine();
    InsertLine("", 0, TRUE);
}

CString CScriptText::GetLine(int index) const
{
    int count = GetLineCount();
    if (index < 0 || count == 0)
        return CString();
    return m_Lines.ElementAt(std::min(index, count - 1));
}

int CScriptText::GetLineLength(int index) const
{
    if (index < 0 || index >= GetLineCount())
        return 0;
    return DbcsLength(m_Lines.ElementAt(index));
}

void CScriptText::RecolorAll()
{
    UpdateLongestLine();
    for (int i = 0; i < GetLineCount(); ++i)
        Colorize(m_Lines.ElementAt(i), i);
}

int CScriptText::UpdateLongestLine()
{
    m_nLongestLine = m_LengthCounts.empty() ? 0 : m_LengthCounts.rbegin()->first;
    return m_nLongestLine;
}

int ScriptColumnToByte(const CString& line, int column)
{
    int length = line.GetLength();
    int col = 0;
    for (int pos = 0; pos < length;) {
        int width = (unsigned char)line[pos] < 0x80 ? 1 : 2;
        if (column < col + width)
            return pos;
        col += width;
        pos = NextCharPos(line, pos);
    }
    return length;
}

int ScriptByteToColumn(const CString& line, int byte)
{
    byte = std::clamp(byte, 0, line.GetLength());
    int col = 0;
    for (int pos = 0; pos < byte;) {
        int next = NextCharPos(line, pos);
        if (next > byte)
            break;
        col += (unsigned char)line[pos] < 0x80 ? 1 : 2;
        pos = next;
    }
    return col;
}

int ScriptSnapColumn(const CString& line, int column)
{
    if (column <= 0)
        return 0;
    return ScriptByteToColumn(line, ScriptColumnToByte(line, column));
}
