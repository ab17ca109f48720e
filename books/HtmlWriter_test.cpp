#include "common/HtmlWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// The bytes that the writer puts on a stream while the steps run.
std::string Written(const std::function<void(CHtmlWriter&)>& steps)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    if (stream == nullptr)
        return "(no stream)";
    CHtmlWriter writer;
    steps(writer.SetFile(stream));
    std::fclose(stream);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

struct Case
{
    const char* what;
    std::function<void(CHtmlWriter&)> steps;
    std::string expected;
};

void ExpectWritten(const Case* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        EXPECT_EQ(Written(cases[i].steps), cases[i].expected) << cases[i].what;
}

} // namespace

TEST(HtmlWriter, WriteTurnsCarriageReturnsIntoBreaksAndKeepsWholeCharacters)
{
    auto write = [](const char* text) { return [text](CHtmlWriter& w) { w.Write(text); }; };
    const Case cases[] = {
        {"empty", write(""), ""},
        {"line end", write("a\r\nb"), "a<BR>b"},
        {"carriage return before another character", write("\rx"), "<BR>"},
        {"lone line feed", write("a\nb"), "a\nb"},
        {"markup passes unescaped", write("<b>&\"</b>"), "<b>&\"</b>"},
        {"Chinese character", write("\xE4\xB8\xAD\xE6\x96\x87"), "\xE4\xB8\xAD\xE6\x96\x87"},
        {"carriage return takes a whole character", write("\r\xE4\xB8\xADx"), "<BR>x"},
        {"ends in a lead byte", write("a\xE4"), "a\xE4"},
        {"ends inside a character", write("a\xE4\xB8"), "a\xE4\xB8"},
        {"cut-off character keeps the next ASCII byte", write("\xE4z\ry"), "\xE4z<BR>"},
        {"ends in a carriage return", write("a\r"), "a<BR>"},
    };
    ExpectWritten(cases, std::size(cases));
}

TEST(HtmlWriter, TablesAndCellsWriteTheirAttributesInOrder)
{
    const Case cases[] = {
        {"centred table", [](CHtmlWriter& w) { w.BeginTable("600", ""); }, "<TABLE WIDTH=\"600\" ALIGN=CENTER>"},
        {"bordered table", [](CHtmlWriter& w) { w.BeginTable("800", "border"); }, "<TABLE BORDER WIDTH=\"800\">"},
        {"border in capitals", [](CHtmlWriter& w) { w.BeginTable("800", "BORDER"); }, "<TABLE WIDTH=\"800\">"},
        {"border table of 600", [](CHtmlWriter& w) { w.BeginBorderTable("600"); }, "<TABLE BORDER WIDTH=\"600\">"},
        {"cell without colour", [](CHtmlWriter& w) { w.BeginCell("none", "1", "1"); },
         "<TD VALIGN=\"TOP\" COLSPAN=1 ROWSPAN=1>"},
        {"cell with colour", [](CHtmlWriter& w) { w.BeginCell("#ffff00", "2", "3"); },
         "<TD VALIGN=\"TOP\" BGCOLOR=\"#ffff00\" COLSPAN=2 ROWSPAN=3>"},
        {"white span cell", [](CHtmlWriter& w) { w.BeginSpanCell("white", "2"); },
         "<TD VALIGN=\"TOP\" BGCOLOR=\"FFFFFF\" COLSPAN=2>"},
        {"span cell without colour", [](CHtmlWriter& w) { w.BeginSpanCell("none", "4"); },
         "<TD VALIGN=\"TOP\" COLSPAN=4>"},
        {"width cell without alignment", [](CHtmlWriter& w) { w.BeginWidthCell("", "175", ""); },
         "<TD VALIGN=\"TOP\" WIDTH=175>"},
        {"colour cell", [](CHtmlWriter& w) { w.WriteColorCell("#ff0000", "Error"); },
         "<TD VALIGN=\"TOP\" BGCOLOR=\"#ff0000\" COLSPAN=1 ROWSPAN=1><CENTER> <B>Error</B> </CENTER></TD>"},
        {"number cell", [](CHtmlWriter& w) { w.WriteNumberCell(-42); },
         "<TD VALIGN=\"TOP\" COLSPAN=1 ROWSPAN=1>-42</TD>"},
        {"caption", [](CHtmlWriter& w) { w.WriteCaption("Totals"); }, "<CAPTION >\n<B>Totals</B>\n</CAPTION>"},
        {"title", [](CHtmlWriter& w) { w.WriteTitle("Form", "Order"); }, "<TITLE> Form - Order </TITLE>"},
    };
    ExpectWritten(cases, std::size(cases));
}

TEST(HtmlWriter, LabelValueRowsAreWhiteUnlessGivenAColour)
{
    const std::string whiteRow = "<TR>\n"
                                 "<TD VALIGN=\"TOP\" ALIGN=\"left\" BGCOLOR=\"FFFFFF\" WIDTH=175>Name:</TD>\n"
                                 "<TD VALIGN=\"TOP\" ALIGN=\"left\" BGCOLOR=\"FFFFFF\">Order</TD>\n"
                                 "</TR>\n";
    auto row = [](const char* colour) {
        return [colour](CHtmlWriter& w) { w.WriteLabelValueRow("Name:", "Order", colour, "175", "left"); };
    };
    const Case cases[] = {
        {"w", row("w"), whiteRow},
        {"none", row("none"), whiteRow},
        {"empty", row(""), whiteRow},
        {"a colour of its own", row("#00ff00"),
         "<TR>\n"
         "<TD VALIGN=\"TOP\" ALIGN=\"left\" BGCOLOR=\"#00ff00\" WIDTH=175>Name:</TD>\n"
         "<TD VALIGN=\"TOP\" ALIGN=\"left\" BGCOLOR=\"#00ff00\">Order</TD>\n"
         "</TR>\n"},
    };
    ExpectWritten(cases, std::size(cases));
}

TEST(HtmlWriter, StylesLinksAndAnchors)
{
    const std::string longText(700, 't');
    const std::string longAnchor(600, 'n');
    const Case cases[] = {
        {"all five styles", [](CHtmlWriter& w) { w.WriteStyledText(31, "x"); },
         "<B><I><U><CENTER><CENTER> <B>x</B> </CENTER></CENTER></U></I></B>"},
        {"bare", [](CHtmlWriter& w) { w.WriteStyledText(0, "x"); }, "x"},
        {"styled number", [](CHtmlWriter& w) { w.WriteStyledNumber(2, -7); }, "<I>-7</I>"},
        {"styled link", [](CHtmlWriter& w) { w.WriteStyledLink(CHtmlStyledText(1, "A"), "a.html"); },
         "<A HREF=\"a.html\"><B>A</B></A>"},
        {"local link", [](CHtmlWriter& w) { w.WriteLocalLink("Go", "top"); }, "<A HREF=\"#top\">Go</A>"},
        {"local link over 1000 bytes",
         [&](CHtmlWriter& w) { w.WriteLocalLink(longText.c_str(), longAnchor.c_str()); },
         "<A HREF=\"#" + longAnchor + "\">" + longText + "</A>"},
        {"anchor over 1000 bytes", [&](CHtmlWriter& w) { w.WriteAnchor(longAnchor.c_str(), longText.c_str()); },
         "<A NAME=\"" + longAnchor + "\">" + longText + "</A>"},
        {"local link with a line end", [](CHtmlWriter& w) { w.WriteLocalLinkString("a\r\nb", "n"); },
         "<A HREF=\"#n\">a<BR>b</A>"},
    };
    ExpectWritten(cases, std::size(cases));
}

TEST(HtmlWriter, DefinitionPageTablesLeaveOutRowsNamedNone)
{
    const Case cases[] = {
        {"two cells, no heading and no label", [](CHtmlWriter& w) { w.BeginTwoCellTable("none", "none", ""); },
         "\n<TABLE BORDER WIDTH=\"790\">\n"},
        {"two cells, empty heading", [](CHtmlWriter& w) { w.BeginTwoCellTable("", "none", ""); },
         "\n<TABLE BORDER WIDTH=\"790\">\n<TR>\n<TH COLSPAN=4></TH>"},
        {"two cells, heading and label", [](CHtmlWriter& w) { w.BeginTwoCellTable("Pairs", "From", "To"); },
         "\n<TABLE BORDER WIDTH=\"790\">\n<TR>\n<TH COLSPAN=4>Pairs</TH><TR>\n"
         "<TD VALIGN=\"TOP\" COLSPAN=1><B>From</B></TD>\n<TD VALIGN=\"TOP\" COLSPAN=3><B>To</B></TD>\n</TR>\n"},
        {"label-value table, empty heading",
         [](CHtmlWriter& w) { w.BeginLabelValueTable("", "Name:", "Description:", "", "175", "CENTER"); },
         "\n<TABLE BORDER WIDTH=\"790\">\n\n<TR>\n"
         "<TD VALIGN=\"TOP\" ALIGN=\"CENTER\" BGCOLOR=\"FFFFFF\" WIDTH=175>Name:</TD>\n"
         "<TD VALIGN=\"TOP\" ALIGN=\"CENTER\" BGCOLOR=\"FFFFFF\">Description:</TD>\n</TR>\n"},
        {"three cells and a row",
         [](CHtmlWriter& w) {
             w.BeginThreeCellTable("Its  Relation  List", "Name", "Referenced to", "Direction");
             w.WriteThreeCellRow("owns", "A", "To");
             w.EndTableBlock();
         },
         "<TABLE BORDER WIDTH=\"790\"><TR>\n<TH COLSPAN=4>Its  Relation  List</TH><TR>\n"
         "<TD VALIGN=\"TOP\" COLSPAN=1><B>Name</B></TD>\n"
         "<TD VALIGN=\"TOP\" COLSPAN=2><B>Referenced to</B></TD>\n"
         "<TD VALIGN=\"TOP\" COLSPAN=1><B>Direction</B></TD></TR>\n"
         "<TR><TD VALIGN=\"TOP\" BGCOLOR=\"FFFFFF\" COLSPAN=1>owns</TD>\n"
         "<TD VALIGN=\"TOP\" BGCOLOR=\"FFFFFF\" COLSPAN=2>A</TD>\n"
         "<TD VALIGN=\"TOP\" BGCOLOR=\"FFFFFF\" COLSPAN=1>To</TD></TR>\n"
         "</TABLE><BR><BR>"},
        {"three cells without first row", [](CHtmlWriter& w) { w.BeginThreeCellTable("none", "none", "", ""); },
         "<TABLE BORDER WIDTH=\"790\">"},
    };
    ExpectWritten(cases, std::size(cases));
}

TEST(HtmlWriter, DefinitionPageFramesTheHeadingWithOrWithoutItsLink)
{
    const std::string head = "\n<HTML>\n<HEAD>\n<TITLE> Relation Definition Form - owns </TITLE>\n</HEAD>\n"
                             "<BODY>\n<TABLE BORDER WIDTH=\"800\">\n<TD VALIGN=\"TOP\" COLSPAN=4><FONT SIZE=5>";
    const std::string tail = "</FONT><BR><BR><BR>\n</TD>\n</TABLE>\n</BODY><BR><BR>";
    const Case cases[] = {
        {"without link",
         [](CHtmlWriter& w) {
             w.BeginDefinitionPage("Relation Definition Form", "owns", "");
             w.EndDefinitionPage();
         },
         head + "<CENTER> <B>owns</B> </CENTER>" + tail},
        {"with link",
         [](CHtmlWriter& w) {
             w.BeginDefinitionPage("Relation Definition Form", "owns", "../a.jpg");
             w.EndDefinitionPage();
         },
         head + "<A HREF=\"../a.jpg\"><CENTER> <B>owns</B> </CENTER></A>" + tail},
    };
    ExpectWritten(cases, std::size(cases));
}

TEST(HtmlWriter, FileLinksUseSlashesAndShortenTheFileStem)
{
    struct LinkCase
    {
        const char* path;
        const char* expected;
    };
    const LinkCase cases[] = {
        {"C:\\Orvo\\Shop\\Html_Book\\ObjectForms\\Order_5.html",
         "<A HREF=\"C:/Orvo/Shop/Html_Book/ObjectForms/Order_5.html\">Order</A>"},
        {"..\\ObjectForms\\Order.html", "<A HREF=\"../ObjectForms/Order.html\">Order</A>"},
        {"../ObjectForms/An_Order_Of_A_Customer_With_A_Long_Name_5.html",
         "<A HREF=\"../ObjectForms/An_Order_Of_A_Customer_With_A_L_5.html\">Order</A>"},
        {"none", "<A HREF=\"none\">Order</A>"},
    };
    for (const LinkCase& c : cases)
        EXPECT_EQ(MakeHtmlFileLink(c.path, "Order"), CString(c.expected)) << c.path;
}
