#include "testing/HtmlPageCheck.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Link
{
    std::string attribute;
    std::string target;
};

std::string ReadWhole(const fs::path& path, bool& ok)
{
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

// Walks the parsed tree: the links, and the names of the <A NAME> anchors.
void Collect(const GumboNode* node, std::vector<Link>& links, std::set<std::string>* anchors)
{
    if (node->type != GUMBO_NODE_ELEMENT)
        return;
    const GumboElement& element = node->v.element;
    for (unsigned i = 0; i < element.attributes.length; ++i) {
        auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        const std::string name = Lower(attribute->name);
        if (name == "href" || name == "src")
            links.push_back({name, attribute->value});
        if (name == "name" && element.tag == GUMBO_TAG_A && anchors)
            anchors->insert(attribute->value);
    }
    for (unsigned i = 0; i < element.children.length; ++i)
        Collect(static_cast<const GumboNode*>(element.children.data[i]), links, anchors);
}

bool Parse(const fs::path& path, std::vector<Link>& links, std::set<std::string>* anchors)
{
    bool ok = false;
    const std::string text = ReadWhole(path, ok);
    if (!ok)
        return false;
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, text.data(), text.size());
    Collect(output->root, links, anchors);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return true;
}

std::string PercentDecoded(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit((unsigned char)text[i + 1]) &&
            std::isxdigit((unsigned char)text[i + 2])) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool NotFollowed(const std::string& target)
{
    const std::string lower = Lower(target);
    for (const char* scheme : {"http:", "https:", "mailto:", "javascript:", "ftp:", "data:"})
        if (lower.rfind(scheme, 0) == 0)
            return true;
    return target.empty();
}

} // namespace

std::vector<std::string> CheckHtmlPageLinks(const std::string& pagePath)
{
    std::vector<std::string> problems;
    std::vector<Link> links;
    std::set<std::string> ownAnchors;
    if (!Parse(pagePath, links, &ownAnchors))
        return {pagePath + ": cannot be read"};
    std::map<std::string, std::set<std::string>> otherAnchors;
    const fs::path folder = fs::path(pagePath).parent_path();
    for (const Link& link : links) {
        if (NotFollowed(link.target))
            continue;
        std::string target = link.target;
        std::string anchor;
        const size_t hash = target.find('#');
        if (hash != std::string::npos) {
            anchor = target.substr(hash + 1);
            target = target.substr(0, hash);
        }
        const size_t query = target.find('?');
        if (query != std::string::npos)
            target = target.substr(0, query);
        const auto report = [&](const std::string& what) {
            problems.push_back(pagePath + ": " + link.attribute + " \"" + link.target + "\" " + what);
        };
        if (target.empty()) {
            if (!anchor.empty() && !ownAnchors.count(anchor))
                report("has no <A NAME> in its page");
            continue;
        }
        target = PercentDecoded(target);
        fs::path file;
        if (Lower(target).rfind("file:///", 0) == 0)
            file = fs::path("/" + target.substr(8));
        else
            file = folder / target;
        std::error_code error;
        if (!fs::is_regular_file(file, error)) {
            report("names no file");
            continue;
        }
        if (anchor.empty())
            continue;
        const std::string key = fs::weakly_canonical(file, error).string();
        if (!otherAnchors.count(key)) {
            std::vector<Link> ignored;
            Parse(file, ignored, &otherAnchors[key]);
        }
        if (!otherAnchors[key].count(anchor))
            report("has no <A NAME> in " + file.string());
    }
    return problems;
}

std::vector<std::string> CheckHtmlFolderLinks(const std::string& folder)
{
    std::vector<std::string> pages;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string extension = Lower(it->path().extension().string());
        if (it->is_regular_file() && (extension == ".html" || extension == ".htm"))
            pages.push_back(it->path().string());
    }
    std::sort(pages.begin(), pages.end());
    std::vector<std::string> problems;
    for (const std::string& page : pages) {
        std::vector<std::string> found = CheckHtmlPageLinks(page);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}
