// The Orvo program: the application object theApp does the work.

#include "common/OrvoApp.h"

int main(int argc, char** argv)
{
    // theApp registers itself as the application when it is constructed; naming it here also
    // keeps its definition in the program.
    if (AfxGetApp() != &theApp)
        return 1;
    return AfxWinMain(argc, argv);
}
