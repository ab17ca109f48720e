#pragma once
// The indexes of the model's keyed reads on an opened model's working copy.

class CDatabase;

// Gives the open model database every index of MakeModelIndexSql that it lacks, in one
// transaction. A model file made before the indexes existed reads slowly without them; they go
// into the working copy only, and reach the model file when the user saves. An index that cannot
// be made (a table missing from an old model) is left out: the reads work without it.
void AddModelIndexes(CDatabase* pDatabase);
