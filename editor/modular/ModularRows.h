#pragma once
// What the handlers of the process modular-codes dialog read alike from the model and do alike to
// their texts: the variables a step may use and the type each is declared with, the object
// labels of the object chooser, the prefix symbol of class objects, the parameter name stem, and
// the placeholder replacement of the modular description.

#include "platform/core/ObList.h"
#include "platform/core/String.h"

#include <map>
#include <string>

// The filter of the variables a step may use: the global variables that are no constants and,
// with bWithLocals, also the non-constant local variables of the workflow's owner process.
CString StepVariableFilter(long nWorkflowProcessId, BOOL bWithLocals);

// The type a variable is declared with. A variable of an object (a Class_ObjectID above 0) takes
// the class of the object's data type; without one, its class name, ":" and the object id. When
// the object is gone the type is the class name alone, or with bIdWhenObjectGone the class name,
// ":" and the id too.
CString StepVariableType(const CString& className, long nClassObjectId, BOOL bIdWhenObjectGone);

// The class of a data type (Class_Name of its User_Data_Type_Definition row); empty when none.
CString ClassOfDataType(const CString& dataType);

// The class of every data type and the data type of every object, each table read once: the
// look-ups of StepVariableType and ClassOfDataType for many variables and objects at a time, with
// the same answers.
class CModelTypeClasses
{
public:
    // Reads User_Data_Type_Definition and, with bObjects, Matter.
    explicit CModelTypeClasses(BOOL bObjects = TRUE);
    CString ClassOfDataType(const CString& dataType) const;
    CString StepVariableType(const CString& className, long nClassObjectId, BOOL bIdWhenObjectGone) const;

private:
    // Keyed by the data type with its ASCII letters small: the model's text columns compare
    // without regard to their case.
    std::map<std::string, CString> m_classOfType;
    std::map<long, CString> m_typeOfObject;
};

// The symbol that follows the class of an object defined in a class ("" when the model has none).
CString ObjectPrefixSymbol();

// The stem of the parameter names: "_Var", or the model's 'Process Parameter Name'.
CString ParameterNameStem();

// Empties the list and fills it with one label per object whose data type has a class: id the
// object's Matter_ID, name and second text "  <<" + class + prefix symbol + ">>".
void FillObjectClassLabels(CObList* pLabels, const CString& prefixSymbol);

// Replaces every occurrence of what that no digit follows, so that "_Var1" leaves "_Var12" alone.
// Returns the number replaced.
int ReplaceUnlessDigitFollows(CString& text, const CString& what, const CString& by);
