#pragma once
// The progress display of the model preparation: a bar over pane 2 of the main frame's status
// bar, range 0 to 100, step 1, advanced one step at a time and removed at the end. Without a
// main frame (a command run without windows) there is nothing to show.

void BeginPreparationProgress();
void StepPreparationProgress();
void EndPreparationProgress();
// The bar's position; -1 while there is no bar.
int GetPreparationProgress();
