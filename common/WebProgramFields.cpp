#include "common/WebProgramFields.h"

const char* const kWebFormIdField = "_orvo_form";
const char* const kWebTokenField = "_orvo_token";

BOOL IsWebProgramField(const CString& name)
{
    return name == kWebFormIdField || name == kWebTokenField;
}

BOOL IsUnwritableWebFieldName(const CString& name)
{
    return name.FindOneOf("\"\\;") >= 0;
}
