#pragma once
// Checks the links of a written HTML page as a browser would follow them: the page is parsed with
// the HTML parser and every HREF, SRC and frame SRC that names no existing file relative to the
// page is reported, as is every "#name" that has no <A NAME="name"> in the file it points into.
// Links to "file:///" are taken as absolute paths; web addresses, mail and script links and empty
// sources are not followed.

#include <string>
#include <vector>

// One line per broken link: the page, the attribute, the link and what is wrong with it. Empty
// when every link resolves; a page that cannot be read gives one line saying so.
std::vector<std::string> CheckHtmlPageLinks(const std::string& pagePath);

// The check of every ".html" and ".htm" file below the folder, in file-name order.
std::vector<std::string> CheckHtmlFolderLinks(const std::string& folder);
