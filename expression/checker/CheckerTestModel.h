#pragma once
// For the checkers' tests only: a test fixture over a model in a temporary folder, with the
// helpers that add the objects and process variables that type the operands of a text.

#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemModelFixture.h"

class CheckerModelTest : public EnglishTest
{
protected:
    ModelFixture m_model;

    long AddMatter(const char* name, const char* dataType)
    {
        return m_model.AddRow<CMatterSet>([&](CMatterSet& s) {
            s.m_Name = name;
            s.m_Data_Type = dataType;
        });
    }
    void AddVariable(long process, const char* name, const char* cls, BOOL local = FALSE, BOOL constant = FALSE,
                     const char* shown = "", const char* programming = "")
    {
        m_model.AddRow<CProcessVariableSet>([&](CProcessVariableSet& s) {
            s.m_Process_ID = process;
            s.m_Variable_Name = name;
            s.m_Variable_ShowName = shown;
            s.m_Variable_Programming_Name = programming;
            s.m_Class_Name = cls;
            s.m_Is_Local_Variable = local;
            s.m_Is_Defined_Constant = constant;
        });
    }
    void AddFunction(const char* name, const char* result, const char* parameters, long count)
    {
        m_model.AddRow<CUser_Function_Type_DefinitionSet>([&](CUser_Function_Type_DefinitionSet& s) {
            s.m_Function_Name = name;
            s.m_Parameter_Number = count;
            s.m_Return_Value_Class = result;
            s.m_String_To_Parameter_Classes = parameters;
        });
    }
    // A reference to an object as a text holds it: a name, a colon and the id.
    static CString Ref(const char* name, long id) { return CString(name) + ":" + IntToText((int)id); }
};
