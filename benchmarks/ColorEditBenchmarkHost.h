#pragma once
// The colour edit window benchmarks' text and host: 50,000 lines of about 60 characters made of
// the shipped grammar's words, and a help dialog's editor of 640 x 600 pixels with the grammar
// colorizer in a visible parent window.

#include "common/Globals.h"
#include "app/ToolServices.h"
#include "editor/ColorEditWnd.h"
#include "platform/core/Path.h"
#include "platform/ui/WindowStyles.h"

#include <memory>
#include <string>

namespace coloredit_bench {

inline constexpr int kLines = 50000;

// A line of about 60 characters: grammar words, names, operators and a number.
inline CString MakeLine(int i)
{
    static const char* const words[] = {"if", "while", "return", "theCnv.LongToString", "GetLength", "TRUE", "FALSE", "else"};
    std::string line = std::string(words[i % 8]) + " ( nCount" + std::to_string(i % 97) + " > " + std::to_string(i) +
                       " ) " + words[(i + 3) % 8] + " sValue = theCnv.DoubleToString( dRate ) ;";
    return CString(line.c_str());
}

inline CString MakeText()
{
    std::string text;
    for (int i = 0; i < kLines; ++i) {
        CString line = MakeLine(i);
        text.append(line.GetString(), (size_t)line.GetLength());
        text += '\n';
    }
    return CString(text.c_str(), (int)text.size());
}

class Parent : public CWnd
{
public:
    Parent() { CreateEx(0, "BenchmarkParent", "Parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 800, 700, nullptr, nullptr); }
    ~Parent() override { DestroyWindow(); }
};

// A host's editor of 640 x 600 pixels with the grammar colorizer.
struct Editor
{
    Editor()
    {
        ProgramDirectory = AfxGetProgramFolder();
        InstallToolServices();
        colorizer = std::make_unique<CGrammarColorizer>();
        editor = std::make_unique<CColorEditWnd>(&parent, CRect(0, 0, 640, 600), 0, 4, 100, "Courier New", TRUE);
        editor->AddCharSpacing(1);
        editor->SetColorizer(colorizer.get());
        editor->SetSelectionBkColor(RGB(0, 0, 0));
    }
    Parent parent;
    std::unique_ptr<CGrammarColorizer> colorizer;
    std::unique_ptr<CColorEditWnd> editor;
};

} // namespace coloredit_bench
