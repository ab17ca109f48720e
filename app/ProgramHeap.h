#pragma once
// How the program keeps its memory. Opening a model reads its element tables into memory several
// times over (the repair pass, then the directories) and makes a node of about a kilobyte for
// every element; a fresh program takes all of that from the system page by page, and each new
// page costs far more than the work done on it (on a virtual machine under load, tens of
// microseconds). The program therefore keeps the memory it frees for its next use, and asks for
// the first part of its heap in large pages where the system offers them.

// Sets the heap up as above; called once, first thing at the program's start.
void PrepareProgramHeap();
