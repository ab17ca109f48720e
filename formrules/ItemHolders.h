#pragma once
// The database tables, the objects that hold data items as members, and the members of those
// objects: the item lists of the dialogs offer a whole table once one of its columns is on a form.

#include <functional>
#include <set>
#include <vector>

// The ids of the model's database tables (objects of data type "Database Table").
std::set<long> ReadDatabaseTableIds();

// Appends id to ids unless it is there already; true when appended.
bool AppendUniqueId(std::vector<long>& ids, long id);

// The holders (Matter_SubMatter owners) of the items, each once, in the order the member rows
// give them; a holder that accept refuses is left out.
std::vector<long> FindItemHolders(const std::vector<long>& items, const std::function<bool(long)>& accept);

// Appends the members of each holder, in holder order, that ids does not hold yet.
void AppendHolderMembers(const std::vector<long>& holders, std::vector<long>& ids);
