// Prints the name of every embedded resource file, one a line, and checks that the table parses.
#include "platform/ui/Resources.h"

#include <cstdio>

int main()
{
    size_t count = 0;
    const AfxEmbeddedFile* files = AfxGetEmbeddedFiles(&count);
    for (size_t i = 0; i < count; ++i)
        std::printf("%s\n", files[i].name);
    return AfxGetResourceTable().GetErrors().empty() && AfxGetResourceTable().FindString(1) ? 0 : 1;
}
