// Fuzz target resource_script: the reader of resource scripts and id headers.
//
// Input: a resource script, read as "fuzz.rc". When it holds a line "%%SCRIPT%%", the text
// before that line is an id header, read as "resource.h", and the script follows the line. An
// options line may come first (see FuzzSupport.h). A file the script names as the data of a
// custom resource is the script itself ("fuzz.rc") or missing. Every fault must come back as an
// error with file and line, never as a crash or an exception.

#include "fuzz/FuzzSupport.h"
#include "platform/ui/Resources.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    std::string_view header, script;
    if (!CFuzzInput::SplitAtMarkerLine(input.Content(), "%%SCRIPT%%", header, script)) {
        script = input.Content();
        header = std::string_view();
    }
    // Copies with a NUL behind them, as the build embeds files.
    const std::string headerText(header), scriptText(script);
    AfxEmbeddedFile files[] = {{"resource.h", headerText.c_str(), headerText.size()},
                               {"fuzz.rc", scriptText.c_str(), scriptText.size()}};
    try {
        CResourceTable table;
        BOOL ok = table.Parse(files, 2);
        // A failed parse always says why, with the file and line of the fault.
        if (!ok && table.GetErrors().empty())
            std::abort();
        for (const ResourceError& fault : table.GetErrors())
            if (fault.Text().IsEmpty())
                std::abort();
        // The look-ups over whatever was read.
        for (UINT id : {0u, 1u, 100u, 0xFFFFu, 0xFFFFFFFFu}) {
            table.FindString(id);
            table.FindDialog(id);
            table.FindMenu(id);
            table.FindAccelerators(id);
        }
    } catch (const FuzzProgramExit&) {
    }
    return 0;
}
