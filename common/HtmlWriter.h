#pragma once
// CHtmlWriter: writes HTML to a C stream that its user has opened: document tags, tables, rows
// and cells, styled texts, links and anchors, and the standard layout of a definition page of the
// HTML book. The checking report, the book's frame, directory and tree pages and the model
// elements' own pages are written through it.
//
// The writer opens, flushes and closes nothing and checks no write result. It escapes nothing
// either: markup inside model texts is meant to take effect, and users write ready-made HTML
// through Write. Its one transformation is that of Write: a carriage return, together with the
// character after it, becomes "<BR>".
//
// Widths, spans and font sizes are decimal texts ("800", "175", "5"). The colour "none" means no
// background attribute, "white" is written as "FFFFFF" where an operation says so, and a heading,
// label or first text "none" leaves its row out.

#include "platform/core/String.h"

#include <cstdio>

// A text with style flags, any combination of: 1 bold, 2 italic, 4 underline, 8 centred,
// 16 centred bold; 0 is the bare text.
struct CHtmlStyledText
{
    CHtmlStyledText() = default;
    CHtmlStyledText(int nStyle, const CString& strText) : m_nStyle(nStyle), m_strText(strText) {}

    int m_nStyle = 0;
    CString m_strText;
};

class CHtmlWriter
{
public:
    CHtmlWriter() = default;

    // Points the writer at an open stream (not owned); one writer may serve one file after
    // another.
    CHtmlWriter& SetFile(FILE* pFile);

    // Writes the text unchanged, character by character, except that a carriage return and the
    // whole character after it (the line feed of a line end) become "<BR>". A lone line feed stays
    // a line feed.
    void Write(LPCTSTR lpszText);

    // ---- Document, head and body ----
    void BeginHtml();
    void EndHtml();
    void BeginHead();
    void EndHead();
    // "<TITLE> first - second </TITLE>"
    void WriteTitle(LPCTSTR lpszFirst, LPCTSTR lpszSecond);
    void BeginBody();
    void EndBody();
    void NewLine();
    void LineBreak();
    void BeginFont(LPCTSTR lpszSize);
    void EndFont();

    // ---- Tables, rows and cells ----
    // A bordered table only for the border argument "border" exactly; centred only at width
    // "600".
    void BeginTable(LPCTSTR lpszWidth, LPCTSTR lpszBorder);
    // A bordered table, never centred.
    void BeginBorderTable(LPCTSTR lpszWidth);
    void EndTable();
    void WriteCaption(LPCTSTR lpszText);
    void BeginRow();
    void EndRow();
    // The colour is written as given, unless it is "none".
    void BeginCell(LPCTSTR lpszColour, LPCTSTR lpszColumnSpan, LPCTSTR lpszRowSpan);
    // In these three, "white" is written "FFFFFF", "none" and an empty colour write no
    // background, and any other colour is written as given.
    void BeginSpanCell(LPCTSTR lpszColour, LPCTSTR lpszColumnSpan);
    void BeginWidthCell(LPCTSTR lpszColour, LPCTSTR lpszWidth, LPCTSTR lpszAlignment);
    void BeginAlignedCell(LPCTSTR lpszColour, LPCTSTR lpszAlignment);
    void EndCell();
    void WriteCell(LPCTSTR lpszText);
    void WriteNumberCell(int nNumber);
    // A cell of the colour with the text centred and bold.
    void WriteColorCell(LPCTSTR lpszColour, LPCTSTR lpszText);

    // ---- Styled texts, links and anchors ----
    // Opens the tags of the flags in flag order, writes the text and closes them in reverse.
    void WriteStyledText(int nStyle, LPCTSTR lpszText);
    void WriteStyled(const CHtmlStyledText& text);
    void WriteStyledNumber(int nStyle, int nNumber);
    void WriteStyledLink(const CHtmlStyledText& text, LPCTSTR lpszTarget);
    // "<A HREF="#anchor">text</A>", of any length.
    void WriteLocalLink(LPCTSTR lpszText, LPCTSTR lpszAnchor);
    void WriteLocalLinkString(const CString& strText, const CString& strAnchor);
    // "<A NAME="anchor">text</A>", of any length.
    void WriteAnchor(LPCTSTR lpszAnchor, LPCTSTR lpszText);

    // ---- Definition pages (the element pages of the HTML book) ----
    // The page head and the page frame: one bordered table 800 wide whose cell, four columns
    // wide, opens with the heading in font size 5, centred and bold, linked to the heading link
    // unless that is empty. The cell and the table stay open until EndDefinitionPage.
    void BeginDefinitionPage(const CString& strTitle, const CString& strHeading, const CString& strHeadingLink);
    // Closes the page frame and the body; no "</HTML>" follows.
    void EndDefinitionPage();
    // A bordered table 790 wide with a heading row unless the heading is "none", then a row of the
    // label (one column) and the value (three columns) in bold unless the label is "none".
    void BeginTwoCellTable(const CString& strHeading, const CString& strLabel, const CString& strValue);
    // A bordered table 790 wide with a heading row unless the heading is empty or "none", then one
    // label-value row.
    void BeginLabelValueTable(const CString& strHeading, const CString& strLabel, const CString& strValue,
                              const CString& strColour, const CString& strWidth, const CString& strAlignment);
    // A row of a label cell of the width and a value cell; both are white unless a colour other
    // than empty, "none" or "w" is given.
    void WriteLabelValueRow(const CString& strLabel, const CString& strValue, const CString& strColour,
                            const CString& strWidth, const CString& strAlignment);
    // A bordered table 790 wide with a heading row unless the heading is "none", then a row of
    // the three texts in bold (spanning one, two and one columns) unless the first is "none".
    void BeginThreeCellTable(const CString& strHeading, const CString& strFirst, const CString& strSecond,
                             const CString& strThird);
    // A row of three white cells spanning one, two and one columns.
    void WriteThreeCellRow(const CString& strFirst, const CString& strSecond, const CString& strThird);
    void WriteTableHeading(const CString& strText);
    // Closes a table opened by the three Begin...Table operations above, with two line breaks.
    void EndTableBlock();

private:
    // The opening tag of an aligned cell up to its attributes: the alignment (unless empty), then
    // the background.
    void OpenAlignedCell(LPCTSTR lpszColour, LPCTSTR lpszAlignment);
    // The three cells of a three-cell row, each of the colour and holding its text in the style.
    void WriteThreeCells(LPCTSTR lpszColour, int nStyle, const CString& strFirst, const CString& strSecond,
                         const CString& strThird);

    FILE* m_pFile = nullptr;
};

// The link text "<A HREF="path">text</A>" to a file of the books: every backslash of the path
// becomes "/" and its file name is shortened as the books' link targets are (ShortenLinkTarget).
// Writes nothing.
CString MakeHtmlFileLink(const CString& strPath, const CString& strText);
