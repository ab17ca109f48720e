#include "testing/SystemNameHarvest.h"

#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"

#include "platform/core/Path.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

// The model's own names as the generated code writes them, and the project's: an identifier that
// holds one of them comes from the designer's names.
const char* const kModelNames[] = {"Sweep", "Staff", "Depot", "Order", "Sell", "User_Name", "Hours", "Add_Ann",
                                   "Add_Bob", "Administrator", "Clerk", "Start", "Mid", "End"};

// The identifiers of the files of the folder that hold none of the model's names.
std::set<std::string> IdentifiersOf(const CString& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.GetString())) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (size_t i = 0; i < text.size();) {
            const unsigned char c = (unsigned char)text[i];
            if (!(std::isalpha(c) || c == '_')) {
                // A number's letters ("0x1F", "10L") are no name.
                while (i < text.size() && std::isalnum((unsigned char)text[i]))
                    ++i;
                if (i < text.size() && !std::isalnum((unsigned char)text[i]))
                    ++i;
                continue;
            }
            size_t end = i;
            while (end < text.size() && (std::isalnum((unsigned char)text[end]) || text[end] == '_'))
                ++end;
            const std::string name = text.substr(i, end - i);
            i = end;
            bool fromModel = false;
            for (const char* model : kModelNames)
                fromModel = fromModel || name.find(model) != std::string::npos;
            if (!fromModel)
                names.insert(name);
        }
    }
    return names;
}

// The harvest: what a generated project writes for itself, SQLite's keywords and the row id's
// names.
std::vector<CString> HarvestedNames()
{
    std::set<std::string> names;
    {
        GeneratorFixture model;
        AddStartWorkflowFixture(model);
        const CString folder = NormalizePath(AfxGetTempFolder() + "/sweep harvest");
        std::error_code ignored;
        std::filesystem::remove_all(folder.GetString(), ignored);
        const GeneratedProgram project =
            RunGeneratorCommand(model, &COrvoApp::OnGenerateWindowSoftware, "Sweep", folder, TRUE, FALSE, IDYES);
        names = IdentifiersOf(folder);
        std::filesystem::remove_all(folder.GetString(), ignored);
    }
    for (int i = 0; i < sqlite3_keyword_count(); ++i) {
        const char* keyword = nullptr;
        int length = 0;
        if (sqlite3_keyword_name(i, &keyword, &length) == SQLITE_OK)
            names.insert(std::string(keyword, (size_t)length));
    }
    for (const char* rowId : {"rowid", "ROWID", "RowId", "oid", "OID", "Oid", "_rowid_", "_ROWID_", "_RowId_"})
        names.insert(rowId);
    std::vector<CString> all;
    for (const std::string& name : names)
        all.push_back(CString(name));
    return all;
}


} // namespace

const std::vector<CString>& HarvestedGeneratedNames()
{
    static const std::vector<CString> names = HarvestedNames();
    return names;
}
