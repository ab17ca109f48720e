// Fuzz target condition_parser: an object state's entrance condition, checked against a small
// fixed list of objects and member states, with the report row written to a scratch stream.
//
// Input: the condition text (up to its first NUL byte). Crashes, sanitizer reports and
// time-outs are findings; the result itself is not judged.

#include "common/HtmlWriter.h"
#include "check/ConditionParser.h"
#include "common/ListText.h"
#include "fuzz/FuzzSupport.h"
#include "model/ModelItem.h"

#include <cstdio>
#include <string>

namespace {

CModelItem* Item(const char* name, long id)
{
    CModelItem* item = new CModelItem;
    item->m_strName = name;
    item->m_nID = id;
    return item;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const std::string text(input.Content().substr(0, input.Content().find('\0')));
    CObList objects, states;
    objects.AddTail(Item("Order", 1));
    objects.AddTail(Item("Order Line", 2));
    objects.AddTail(Item("订单", 3));
    states.AddTail(Item("Open", 2));
    states.AddTail(Item("新", 3));
    FILE* scratch = tmpfile();
    CHtmlWriter writer;
    writer.SetFile(scratch);
    CConditionParser parser(text.c_str());
    parser.CheckCondition(&objects, &states, "(Order)<Br>Ready", &writer);
    if (scratch)
        fclose(scratch);
    DeleteAllObjects(&objects);
    DeleteAllObjects(&states);
    return 0;
}
