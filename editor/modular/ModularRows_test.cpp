// The type look-ups read once for many variables and objects give the answers of the look-ups that
// read the model row by row: a class found by a type written in another case, the first row with a
// class name, a type without a class, an object gone, a variable without an object.

#include "editor/modular/ModularCodesTestSupport_test.h"
#include "editor/modular/ModularRows.h"

#include <gtest/gtest.h>

namespace {

TEST_F(ModularCodesTest, TypeClassesReadOnceAnswerAsTheRowByRowLookUps)
{
    AddDataType("Settings", "");
    AddDataType("Settings", "CSettings");
    AddDataType("Settings", "CLater");
    AddDataType("Parcel Type", "CParcel");
    const long config = AddObject("Config", "settings");
    const long parcel = AddObject("Parcel", "Parcel Type");
    const long note = AddObject("Note", "Plain Note");
    const CModelTypeClasses types;
    for (const char* dataType : {"Settings", "SETTINGS", "Parcel Type", "Plain Note", "Text", ""})
        EXPECT_EQ(types.ClassOfDataType(dataType), ClassOfDataType(dataType)) << dataType;
    EXPECT_EQ(types.ClassOfDataType("settings"), "CSettings");
    for (long object : {config, parcel, note, 99999L, 0L})
        for (BOOL bIdWhenGone : {FALSE, TRUE})
            EXPECT_EQ(types.StepVariableType("Obj", object, bIdWhenGone), StepVariableType("Obj", object, bIdWhenGone))
                << object << " " << bIdWhenGone;
    EXPECT_EQ(types.StepVariableType("Obj", note, FALSE), "Obj:" + CString(std::to_string(note).c_str()));
    EXPECT_EQ(types.StepVariableType("Obj", 99999, TRUE), "Obj:99999");
}

} // namespace
