#include "testing/HtmlPageCheck.h"

#include "testing/TempFolder.h"

#include <gtest/gtest.h>

// Each kind of link, resolving or not: files relative to the page, "file:///" paths, anchors in
// the page and in another page; web addresses and empty sources are not followed.
TEST(HtmlPageCheck, ReportsEveryLinkThatFindsNothing)
{
    TempFolder folder;
    folder.Write("site/Image/a.bmp", "");
    folder.Write("site/other.html", "<html><body><A NAME=\"there\">x</A></body></html>");
    const std::string absolute = std::string(folder.File("site/Image/a.bmp").Str());
    folder.Write("site/frames.html", "<HTML><HEAD><FRAMESET><FRAME SRC=\"other.html\"><FRAME NAME=\"x\" SRC=\"\">"
                                     "<FRAME SRC=\"gone.html\"></FRAMESET></HTML>");
    folder.Write("site/page.html",
                 "<HTML><HEAD></HEAD><BODY>"
                 "<A NAME=\"here\">h</A><img src=\"Image/a.bmp\"><img src=\"image/a.bmp\">"
                 "<A HREF=\"#here\">1</A><A HREF=\"#nowhere\">2</A><A HREF=\"other.html#there\">3</A>"
                 "<A HREF=\"other.html#gone\">4</A><A HREF=\"file://" + absolute + "\">5</A>"
                 "<A HREF=\"file:///no/such/file.html\">6</A><A HREF=\"http://example.org/x\">7</A>"
                 "<A HREF=\"./sub/missing.html\">8</A></BODY></HTML>");
    const std::string page = std::string(folder.File("site/page.html").Str());
    const std::vector<std::string> expected = {
        page + ": src \"image/a.bmp\" names no file",
        page + ": href \"#nowhere\" has no <A NAME> in its page",
        page + ": href \"other.html#gone\" has no <A NAME> in " + std::string(folder.File("site").Str()) + "/other.html",
        page + ": href \"file:///no/such/file.html\" names no file",
        page + ": href \"./sub/missing.html\" names no file",
    };
    EXPECT_EQ(CheckHtmlPageLinks(page), expected);
    const std::string frames = std::string(folder.File("site/frames.html").Str());
    std::vector<std::string> all = {frames + ": src \"gone.html\" names no file"};
    all.insert(all.end(), expected.begin(), expected.end());
    EXPECT_EQ(CheckHtmlFolderLinks(std::string(folder.File("site").Str())), all);
    EXPECT_EQ(CheckHtmlPageLinks(page + ".none"), std::vector<std::string>{page + ".none: cannot be read"});
}
