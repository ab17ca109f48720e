// The load order of a form's database tables (see FormTableOrder.h).

#include "formrules/FormTableOrder.h"

#include "common/TextConversions.h"

#include <algorithm>

namespace {

void FormTableOrderAppend(FormTableOrder& order, long table, int slot)
{
    order.tables.push_back(table);
    order.flags.push_back(0);
    order.texts.push_back(",");
    order.slots.push_back(slot);
}

} // namespace

long OrderFormTables(const std::vector<FormTableSlot>& slots, FormTableOrder& order)
{
    auto positionOf = [&](long table) -> int {
        auto found = std::find(order.tables.begin(), order.tables.end(), table);
        return found == order.tables.end() ? -1 : (int)(found - order.tables.begin());
    };
    for (;;) {
        int placed = 0;
        int lastUnplaced = -1;
        for (int s = 0; s < (int)slots.size(); ++s) {
            const FormTableSlot& slot = slots[s];
            if (positionOf(slot.table) >= 0)
                continue;
            BOOL satisfied = TRUE;
            for (long reference : slot.references) {
                if (reference <= 0 || reference == slot.table)
                    continue;
                const int j = positionOf(reference);
                if (j < 0) {
                    satisfied = FALSE;
                    break;
                }
                ++order.flags[j];
                order.texts[j] += IntToText((int)slot.table) + ",";
            }
            if (satisfied) {
                FormTableOrderAppend(order, slot.table, s);
                ++placed;
            } else {
                lastUnplaced = s;
            }
        }
        if (lastUnplaced < 0)
            return -1;
        if (placed == 0) {
            FormTableOrderAppend(order, slots[lastUnplaced].table, lastUnplaced);
            return slots[lastUnplaced].table;
        }
    }
}

void MoveUnreferencingTablesFirst(const std::vector<FormTableSlot>& slots, FormTableOrder& order)
{
    for (int i = 0; i < (int)order.tables.size(); ++i) {
        const int slot = order.slots[i];
        if (slot < 0 || !slots[slot].references.empty())
            continue;
        const long table = order.tables[i];
        const long flag = order.flags[i];
        const CString text = "," + order.texts[i];
        int j = i;
        for (; j > 0 && order.texts[j - 1].Find(",,") < 0; --j) {
            order.tables[j] = order.tables[j - 1];
            order.flags[j] = order.flags[j - 1];
            order.texts[j] = order.texts[j - 1];
            order.slots[j] = order.slots[j - 1];
        }
        order.tables[j] = table;
        order.flags[j] = flag;
        order.texts[j] = text;
        order.slots[j] = slot;
    }
}
