#include "common/HtmlWriter.h"

#include "common/TextFiles.h"

#include <cstring>
#include <iterator>

namespace {

BOOL IsText(LPCTSTR lpszText, LPCTSTR lpszWord)
{
    return lpszText != nullptr && std::strcmp(lpszText, lpszWord) == 0;
}

BOOL IsEmptyText(LPCTSTR lpszText)
{
    return lpszText == nullptr || lpszText[0] == '\0';
}

// The background attribute of the span, width and aligned cells: "white" is "FFFFFF", "none" and
// an empty colour give none, any other colour is written as given.
CString BackgroundAttribute(LPCTSTR lpszColour)
{
    if (IsText(lpszColour, "white"))
        return CString(" BGCOLOR=\"") + "FFFFFF\"";
    if (IsEmptyText(lpszColour) || IsText(lpszColour, "none"))
        return CString();
    return CString(" BGCOLOR=\"") + lpszColour + "\"";
}

struct StyleTags
{
    int nFlag;
    LPCTSTR lpszOpen;
    LPCTSTR lpszClose;
};

const StyleTags kStyleTags[] = {
    {1, "<B>", "</B>"},
    {2, "<I>", "</I>"},
    {4, "<U>", "</U>"},
    {8, "<CENTER>", "</CENTER>"},
    {16, "<CENTER> <B>", "</B> </CENTER>"},
};

} // namespace

CHtmlWriter& CHtmlWriter::SetFile(FILE* pFile)
{
    m_pFile = pFile;
    return *this;
}

void CHtmlWriter::Write(LPCTSTR lpszText)
{
    if (lpszText == nullptr || m_pFile == nullptr)
        return;
    const int nLength = (int)std::strlen(lpszText);
    // Every character goes to the stream in a write of its own; a character of several bytes is
    // never split, and a carriage return takes the whole character after it along.
    for (int pos = 0; pos < nLength;) {
        if (lpszText[pos] == '\r') {
            std::fwrite("<BR>", 1, 4, m_pFile);
            pos = NextCharPos(lpszText, nLength, pos + 1);
            continue;
        }
        int next = NextCharPos(lpszText, nLength, pos);
        std::fwrite(lpszText + pos, 1, (size_t)(next - pos), m_pFile);
        pos = next;
    }
}

void CHtmlWriter::BeginHtml() { Write("<HTML>"); }
void CHtmlWriter::EndHtml() { Write("</HTML>"); }
void CHtmlWriter::BeginHead() { Write("<HEAD>"); }
void CHtmlWriter::EndHead() { Write("</HEAD>"); }

void CHtmlWriter::WriteTitle(LPCTSTR lpszFirst, LPCTSTR lpszSecond)
{
    Write("<TITLE> ");
    Write(lpszFirst);
    Write(" - ");
    Write(lpszSecond);
    Write(" </TITLE>");
}

void CHtmlWriter::BeginBody() { Write("<BODY>"); }
void CHtmlWriter::EndBody() { Write("</BODY>"); }
void CHtmlWriter::NewLine() { Write("\n"); }
void CHtmlWriter::LineBreak() { Write("<BR>"); }

void CHtmlWriter::BeginFont(LPCTSTR lpszSize)
{
    Write("<FONT SIZE=");
    Write(lpszSize);
    Write(">");
}

void CHtmlWriter::EndFont() { Write("</FONT>"); }

void CHtmlWriter::BeginTable(LPCTSTR lpszWidth, LPCTSTR lpszBorder)
{
    Write("<TABLE ");
    if (IsText(lpszBorder, "border"))
        Write("BORDER ");
    Write("WIDTH=\"");
    Write(lpszWidth);
    Write(IsText(lpszWidth, "600") ? "\" ALIGN=CENTER>" : "\">");
}

void CHtmlWriter::BeginBorderTable(LPCTSTR lpszWidth)
{
    Write("<TABLE BORDER ");
    Write("WIDTH=\"");
    Write(lpszWidth);
    Write("\">");
}

void CHtmlWriter::EndTable() { Write("</TABLE>"); }

void CHtmlWriter::WriteCaption(LPCTSTR lpszText)
{
    Write("<CAPTION >");
    Write("\n");
    Write("<B>");
    Write(lpszText);
    Write("</B>");
    Write("\n");
    Write("</CAPTION>");
}

void CHtmlWriter::BeginRow() { Write("<TR>"); }
void CHtmlWriter::EndRow() { Write("</TR>"); }

void CHtmlWriter::BeginCell(LPCTSTR lpszColour, LPCTSTR lpszColumnSpan, LPCTSTR lpszRowSpan)
{
    Write("<TD VALIGN=\"TOP\"");
    if (!IsText(lpszColour, "none")) {
        Write(" BGCOLOR=\"");
        Write(lpszColour);
        Write("\"");
    }
    Write(" COLSPAN=");
    Write(lpszColumnSpan);
    Write(" ROWSPAN=");
    Write(lpszRowSpan);
    Write(">");
}

void CHtmlWriter::BeginSpanCell(LPCTSTR lpszColour, LPCTSTR lpszColumnSpan)
{
    Write("<TD VALIGN=\"TOP\"");
    Write(BackgroundAttribute(lpszColour));
    Write(" COLSPAN=");
    Write(lpszColumnSpan);
    Write(">");
}

void CHtmlWriter::BeginWidthCell(LPCTSTR lpszColour, LPCTSTR lpszWidth, LPCTSTR lpszAlignment)
{
    OpenAlignedCell(lpszColour, lpszAlignment);
    Write(" WIDTH=");
    Write(lpszWidth);
    Write(">");
}

void CHtmlWriter::BeginAlignedCell(LPCTSTR lpszColour, LPCTSTR lpszAlignment)
{
    OpenAlignedCell(lpszColour, lpszAlignment);
    Write(">");
}

void CHtmlWriter::OpenAlignedCell(LPCTSTR lpszColour, LPCTSTR lpszAlignment)
{
    Write("<TD VALIGN=\"TOP\"");
    if (!IsEmptyText(lpszAlignment)) {
        Write(" ALIGN=\"");
        Write(lpszAlignment);
        Write("\"");
    }
    Write(BackgroundAttribute(lpszColour));
}

void CHtmlWriter::EndCell() { Write("</TD>"); }

void CHtmlWriter::WriteCell(LPCTSTR lpszText)
{
    BeginCell("none", "1", "1");
    WriteStyledText(0, lpszText);
    Write("</TD>");
}

void CHtmlWriter::WriteNumberCell(int nNumber)
{
    BeginCell("none", "1", "1");
    WriteStyledNumber(0, nNumber);
    Write("</TD>");
}

void CHtmlWriter::WriteColorCell(LPCTSTR lpszColour, LPCTSTR lpszText)
{
    BeginCell(lpszColour, "1", "1");
    WriteStyledText(16, lpszText);
    Write("</TD>");
}

void CHtmlWriter::WriteStyledText(int nStyle, LPCTSTR lpszText)
{
    for (const StyleTags& tags : kStyleTags)
        if (nStyle & tags.nFlag)
            Write(tags.lpszOpen);
    Write(lpszText);
    for (int i = (int)std::size(kStyleTags) - 1; i >= 0; --i)
        if (nStyle & kStyleTags[i].nFlag)
            Write(kStyleTags[i].lpszClose);
}

void CHtmlWriter::WriteStyled(const CHtmlStyledText& text)
{
    WriteStyledText(text.m_nStyle, text.m_strText);
}

void CHtmlWriter::WriteStyledNumber(int nStyle, int nNumber)
{
    CString strNumber;
    strNumber.Format("%ld", (long)nNumber);
    WriteStyledText(nStyle, strNumber);
}

void CHtmlWriter::WriteStyledLink(const CHtmlStyledText& text, LPCTSTR lpszTarget)
{
    Write("<A HREF=\"");
    Write(lpszTarget);
    Write("\">");
    WriteStyled(text);
    Write("</A>");
}

void CHtmlWriter::WriteLocalLink(LPCTSTR lpszText, LPCTSTR lpszAnchor)
{
    // Composed without a length limit, whatever the lengths of text and anchor name.
    WriteLocalLinkString(lpszText, lpszAnchor);
}

void CHtmlWriter::WriteLocalLinkString(const CString& strText, const CString& strAnchor)
{
    Write("<A HREF=\"#" + strAnchor + "\">" + strText + "</A>");
}

void CHtmlWriter::WriteAnchor(LPCTSTR lpszAnchor, LPCTSTR lpszText)
{
    Write(CString("<A NAME=\"") + lpszAnchor + "\">" + lpszText + "</A>");
}

void CHtmlWriter::BeginDefinitionPage(const CString& strTitle, const CString& strHeading,
                                      const CString& strHeadingLink)
{
    Write("\n");
    Write("<HTML>");
    Write("\n");
    Write("<HEAD>");
    Write("\n");
    WriteTitle(strTitle, strHeading);
    Write("\n");
    Write("</HEAD>");
    Write("\n");
    Write("<BODY>");
    Write("\n");
    BeginTable("800", "border");
    Write("\n");
    BeginSpanCell("none", "4");
    BeginFont("5");
    CHtmlStyledText heading(16, strHeading);
    if (strHeadingLink.IsEmpty())
        WriteStyled(heading);
    else
        WriteStyledLink(heading, strHeadingLink);
    Write("</FONT>");
    Write("<BR>");
}

void CHtmlWriter::EndDefinitionPage()
{
    Write("<BR>");
    Write("<BR>");
    Write("\n");
    Write("</TD>");
    Write("\n");
    Write("</TABLE>");
    Write("\n");
    Write("</BODY>");
    Write("<BR>");
    Write("<BR>");
}

void CHtmlWriter::BeginTwoCellTable(const CString& strHeading, const CString& strLabel, const CString& strValue)
{
    Write("\n");
    BeginTable("790", "border");
    Write("\n");
    if (strHeading != "none") {
        Write("<TR>");
        Write("\n");
        WriteTableHeading(strHeading);
    }
    if (strLabel != "none") {
        Write("<TR>");
        Write("\n");
        BeginSpanCell("none", "1");
        WriteStyledText(1, strLabel);
        Write("</TD>");
        Write("\n");
        BeginSpanCell("none", "3");
        WriteStyledText(1, strValue);
        Write("</TD>");
        Write("\n");
        Write("</TR>");
        Write("\n");
    }
}

void CHtmlWriter::BeginLabelValueTable(const CString& strHeading, const CString& strLabel, const CString& strValue,
                                       const CString& strColour, const CString& strWidth,
                                       const CString& strAlignment)
{
    Write("\n");
    BeginTable("790", "border");
    Write("\n");
    if (!strHeading.IsEmpty() && strHeading != "none") {
        Write("<TR>");
        Write("\n");
        WriteTableHeading(strHeading);
    }
    Write("\n");
    WriteLabelValueRow(strLabel, strValue, strColour, strWidth, strAlignment);
}

void CHtmlWriter::WriteLabelValueRow(const CString& strLabel, const CString& strValue, const CString& strColour,
                                     const CString& strWidth, const CString& strAlignment)
{
    Write("<TR>");
    Write("\n");
    CString strCellColour = strColour;
    if (strColour.IsEmpty() || strColour == "none" || strColour == "w")
        strCellColour = "white";
    BeginWidthCell(strCellColour, strWidth, strAlignment);
    WriteStyledText(0, strLabel);
    Write("</TD>");
    Write("\n");
    BeginAlignedCell(strCellColour, strAlignment);
    WriteStyledText(0, strValue);
    Write("</TD>");
    Write("\n");
    Write("</TR>");
    Write("\n");
}

void CHtmlWriter::BeginThreeCellTable(const CString& strHeading, const CString& strFirst, const CString& strSecond,
                                      const CString& strThird)
{
    BeginTable("790", "border");
    if (strHeading != "none") {
        Write("<TR>");
        Write("\n");
        WriteTableHeading(strHeading);
    }
    if (strFirst != "none") {
        Write("<TR>");
        Write("\n");
        WriteThreeCells("none", 1, strFirst, strSecond, strThird);
    }
}

void CHtmlWriter::WriteThreeCellRow(const CString& strFirst, const CString& strSecond, const CString& strThird)
{
    Write("<TR>");
    WriteThreeCells("white", 0, strFirst, strSecond, strThird);
}

void CHtmlWriter::WriteThreeCells(LPCTSTR lpszColour, int nStyle, const CString& strFirst,
                                  const CString& strSecond, const CString& strThird)
{
    const CString* texts[] = {&strFirst, &strSecond, &strThird};
    LPCTSTR spans[] = {"1", "2", "1"};
    for (int i = 0; i < 3; ++i) {
        BeginSpanCell(lpszColour, spans[i]);
        WriteStyledText(nStyle, *texts[i]);
        Write("</TD>");
        if (i < 2)
            Write("\n");
    }
    Write("</TR>");
    Write("\n");
}

void CHtmlWriter::WriteTableHeading(const CString& strText)
{
    Write("<TH COLSPAN=4>");
    WriteStyledText(0, strText);
    Write("</TH>");
}

void CHtmlWriter::EndTableBlock()
{
    Write("</TABLE>");
    Write("<BR>");
    Write("<BR>");
}

CString MakeHtmlFileLink(const CString& strPath, const CString& strText)
{
    CString strTarget = strPath;
    strTarget.Replace("\\", "/");
    return "<A HREF=\"" + ShortenLinkTarget(strTarget) + "\">" + strText + "</A>";
}
