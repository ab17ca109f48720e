// The body of a form view: the document and view classes of one designed form of kind "Form".
// The call sets up its blocks, walks the form's items in passes that fill them, joins them into
// the parameter texts of the document header and source, the view header, the reset function
// and the view source, and writes the four files in that order.

#include "generator/forms/formview/FormViewBody.h"

#include "common/Globals.h"
#include "common/TextConversions.h"
#include "formrules/FormStore.h"
#include "generator/PatternEngine.h"
#include "generator/forms/FormTexts.h"

#include <memory>

namespace {

const char kDocumentHeaderPattern[] = "\\FormView\\GeneralForm_Doc_View_File\\GeneralFormDocH";
const char kDocumentSourcePattern[] = "\\FormView\\GeneralForm_Doc_View_File\\GeneralFormDocCPP";
const char kViewHeaderPattern[] = "\\FormView\\GeneralForm_Doc_View_File\\GeneralFormViewH";
const char kFormViewBodyResetBodyPattern[] = "\\Data_Calcularion\\Reset_Form_Function_Body";
const char kViewSourcePattern[] = "\\FormView\\GeneralForm_Doc_View_File\\GeneralFormViewCPP";

} // namespace

long CCodeGenerator::GenerateFormViewBody(CString stem, CString identifier, CString classBase, CString dialogId,
                                          CString controlId, CString name, CString showName, long formId,
                                          long initialClean, CString baseName, long* tableIds, long tableCount,
                                          CString* tableNames, CString keyControlBlock, CString autoKeyBlock,
                                          CString filterBlock, CString extensionPageBlock, CString finalValueBlock,
                                          CString presetValueBlock, CString joinedText, CString parentListBlock,
                                          CString includeText, CString headerIncludeBlock, CString classNamesBlock,
                                          long waitingFormId)
{
    // The file-set tests read the inputs the body was given.
    m_bodyGeneratorCalls.push_back(
        {"GenerateFormViewBody",
         {stem, identifier, classBase, dialogId, controlId, name, showName, IntToText((int)formId),
          IntToText((int)initialClean), baseName, JoinFormTableIds(tableIds, tableCount), IntToText((int)tableCount),
          JoinFormTableNames(tableNames, tableCount), keyControlBlock, autoKeyBlock, filterBlock, extensionPageBlock,
          finalValueBlock, presetValueBlock, joinedText, parentListBlock, includeText, headerIncludeBlock,
          classNamesBlock, IntToText((int)waitingFormId)}});

    // The parent-list block (parentListBlock) is not part of any text of a form view.
    auto body = std::make_unique<FormViewBody>();
    FillFormBodyInputs(*body, stem, identifier, classBase, dialogId, controlId, name, showName, formId, initialClean,
                       baseName, tableIds, tableCount, tableNames, keyControlBlock, autoKeyBlock, filterBlock,
                       extensionPageBlock, finalValueBlock, presetValueBlock, joinedText, includeText,
                       headerIncludeBlock, classNamesBlock, waitingFormId);

    SetUpFormViewBody(*body);
    RunFormViewFirstItemPass(*body);
    RunFormViewSecondItemPass(*body);
    RunFormViewThirdItemPass(*body);
    OrderFormViewResets(*body);
    RunFormViewMainItemPasses(*body);
    // A run statement whose argument types never reduce has ended the run: no files.
    if (m_bRunStopped)
        return 0;
    AddFormViewTableMembersWithoutItems(*body);

    // The files, in their order; a failing file ends the form, the files before it stay.
    if (!WriteFormViewFile(*body, kDocumentHeaderPattern, "Doc.h", FormViewDocumentHeaderText(*body)))
        return 0;
    if (!WriteFormViewFile(*body, kDocumentSourcePattern, "Doc.cpp", FormViewDocumentSourceText(*body)))
        return 0;
    if (!WriteFormViewFile(*body, kViewHeaderPattern, "View.h", FormViewHeaderText(*body)))
        return 0;
    const CString source = FormViewSourceText(*body);
    if (!WriteFormViewFile(*body, kViewSourcePattern, "View.cpp", source))
        return 0;
    return 1;
}

CString CCodeGenerator::FormViewDocumentHeaderText(const FormViewBody& body) const
{
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += "DialogFormName = " + body.baseName + ";\r\n";
    text += "Form_Is_Web = ;\r\n";
    return text;
}

CString CCodeGenerator::FormViewDocumentSourceText(const FormViewBody& body) const
{
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += "GeneralApplication = " + m_strProjectName + ";\r\n";
    text += "DialogFormName = " + body.baseName + ";\r\n";
    text += "Form_Is_Web = ;\r\n";
    return text;
}

BOOL CCodeGenerator::WriteFormViewFile(const FormViewBody& body, LPCTSTR patternName, LPCTSTR suffix,
                                       const CString& text)
{
    // A failure is logged with the engine's reasons, so that the run's closing message never
    // hides a form whose files are missing.
    return ExpandProjectPattern(ProgramDirectory + "\\Language\\Project Frames" + patternName, patternName, 1,
                                CString(), -1, text, m_strOutputFolder + "\\" + body.baseName + suffix, nullptr,
                                "the form view '" + body.baseName + "'");
}

CString CCodeGenerator::ExpandFormViewResetBody(const CString& text)
{
    // Not an error when it fails: the view source is written with an empty reset function.
    CString builtIn = theFormStore.LoadBuiltInPattern(1, CString(), -1, kFormViewBodyResetBodyPattern, 0);
    auto engine = std::make_unique<CPatternEngine>(kFormViewBodyResetBodyPattern);
    CString result;
    if (!engine->GenerateFromPattern(ProgramDirectory + "\\Language\\Project Frames" + kFormViewBodyResetBodyPattern, text,
                                     CString(), &result, builtIn))
        return CString();
    return result;
}
