// The project-level parameter texts: one collecting text per block of the application, resource
// and project files, each with its header and fixed first lines. The file writers append their
// entries; the main-program writer joins the blocks for the pattern engine. The values are the
// same in every run.

#include "generator/CodeGenerator.h"

void CCodeGenerator::InitParameterTexts()
{
    m_strReceivingDataLine = "_Receiving_NoPointToSelf_Data = 0 ;\r\n";
    m_strIncludeAddInAppFile = "\r\nIncludeAddInAppFile =\r\n";
    m_strIncludeAddInAppFile += "#include \"_DatabaseRegister.h\"\r\n";
    m_strIncludeAddInAppFile += "#include \"main_start_program.h\"\r\n";
    m_strAppFileOnCommandInMsgMap = "\r\nAppFileOnCommandInMsgMap = \r\n";
    m_strAppFileFunctionDefinition_FormView = "\r\nAppFileFunctionDefinition_FormView(1,2,3,4,5,6,";
    m_strAppFileFunctionDefinition_FormView += "7,8,9,10,11,12,13,14,15)\r\n";
    m_strAppFileFunctionDefinition_DialogOnMenu = "\r\nAppFileFunctionDefinition_DialogOnMenu(1,2,3,4,5,6,";
    m_strAppFileFunctionDefinition_DialogOnMenu += "7,8,9,10,11,12,13,14)\r\n";
    m_strAppFileFunctionDefinition_WebForm = "\r\nAppFileFunctionDefinition_WebForm(1,2,3,4,5,6,";
    m_strAppFileFunctionDefinition_WebForm += "7,8,9,10,11,12,13,14)\r\n";
    m_strAppFileFunctionDefinition_Process = "\r\nAppFileFunctionDefinition_Process(1,2,3,4)\r\n";
    m_strAppHFileOnCommandInMsgMap = "\r\nAppHFileOnCommandInMsgMap = \r\n";
    m_strButtonUsedBy_Get_Position_From_UserNameID = "\r\nButtonUsedBy_Get_Position_From_UserNameID(1,2,3,4,5,6)\r\n";
    m_strSourceHFiles = "\r\nSourceHFiles =\r\n";
    m_strSourceCPPFiles = "\r\nSourceCPPFiles =\r\n";
    m_strMakeFileHFile = "\r\nMakeFileHFile(File_Name,File_Extension,File_Type)\r\n";
    m_strMakeFileCPPFile = "\r\nMakeFileCPPFile(File_Name,File_Extension,File_Type)\r\n";
    m_strLinkLibraries = "oldnames.lib";
    m_nSourceFiles = 0;
    m_strIconAddInRcFile = "\r\nIconAddInRcFile =\r\n";
    m_strAllIconFromResFile_AddInRcFile = "AllIconFromResFile_AddInRcFile(1, 2)\r\n";
    m_strAllBitmapFromResFile_AddInRcFile = "AllBitmapFromResFile_AddInRcFile(1, 2)\r\n";
    m_strAllAviFromResFile_AddInRcFile = "AllAviFromResFile_AddInRcFile(1, 2)\r\n";
    m_strMenuAddInRcFile = "\r\nMenuAddInRcFile =\r\n";
    m_strAcceleratorAddInRcFile = "\r\nAcceleratorAddInRcFile =\r\n";
    // Each form writer starts its own enter-key block.
    m_strEnterKeyAddInOnOK.Empty();
    m_strMenuFormCommandList = "MenuFormCommandList(1,2)\r\n";
    m_strDialogAddInRcFile = "\r\nDialogAddInRcFile =\r\n";
    m_strVersionAddInRcFile = "\r\nVersionAddInRcFile =\r\n";
    m_strStringtableAddInRcFile = "\r\nStringtableAddInRcFile =\r\n";
    m_strSymbolsOther = "\r\n";
    m_strSymbolsCommand = "\r\n";
    m_strSymbolsControl = "\r\n";
    m_strSymbolsDialog = "\r\n";
    m_nNextResourceValue = 0;
    m_nNextCommandValue = 0;
    m_nNextControlValue = 0;
    m_nNextSymedValue = 0;
    m_strResourceFor_APS_NEXT_RESOURCE_VALUE = "\r\nResourceFor_APS_NEXT_RESOURCE_VALUE =\r\n";
    m_strResourceFor_APS_NEXT_RESOURCE_VALUE += "#define _APS_NEXT_RESOURCE_VALUE        134\r\n";
    m_strResourceFor_APS_NEXT_COMMAND_VALUE = "\r\nResourceFor_APS_NEXT_COMMAND_VALUE =\r\n";
    m_strResourceFor_APS_NEXT_COMMAND_VALUE += "#define _APS_NEXT_COMMAND_VALUE         10000\r\n";
    m_strResourceFor_APS_NEXT_CONTROL_VALUE = "\r\nResourceFor_APS_NEXT_CONTROL_VALUE =\r\n";
    m_strResourceFor_APS_NEXT_CONTROL_VALUE += "#define _APS_NEXT_CONTROL_VALUE         20000\r\n";
    m_strResourceFor_APS_NEXT_SYMED_VALUE = "\r\nResourceFor_APS_NEXT_SYMED_VALUE =\r\n";
    m_strResourceFor_APS_NEXT_SYMED_VALUE += "#define _APS_NEXT_SYMED_VALUE           30000\r\n";
}
