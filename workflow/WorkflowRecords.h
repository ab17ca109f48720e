#pragma once
// The records of a workflow diagram besides its links (CWorkflowLink, model/ModelItem.h): one box
// (a WORKFLOW_PROCESS row, a step that runs a process) and one state (a WORKFLOW_STATE row). The
// workflow document builds them from the model and owns them in its lists; the object forms'
// method list carries boxes too.

#include "model/ModelItem.h"

class CWorkflowProcessObject : public CModelLink
{
public:
    CWorkflowProcessObject() = default;
    ~CWorkflowProcessObject() override;

    long m_nProcessId = 0;          // Sub_Process_ID: the process the box runs
    CString m_strName;              // the step process's Name
    CString m_strShowName;          // its ProcessShow_Name, or the name
    CRect m_rcBox{0, 0, 0, 0};      // X1, Y1, X2, Y2 as left, top, right, bottom (y grows upward)
    CString m_strParameterValues;
    CString m_strMayUseVariables;
    CString m_strReturnValueVariables;
    CString m_strMonitoringVariables;
    CString m_strNodeColor;         // the step process's Node_Color
    CString m_strProgramCodes;      // filled by the diagram's painter, never stored
    CString m_strEntranceCondition;
    CString m_strExitCondition;
    CString m_strFormalSpec;
    CString m_strCategory;          // the step process's Process_Category, "Process" when empty
    CString m_strEndConditions;     // ";" list parallel to m_strLinkToEndStates
    CString m_strLinkToEndStates;   // ";" list of state keys, name ":" tag
    BOOL m_bConcurrent = FALSE;
    BOOL m_bBeingDeleted = FALSE;
    CString m_strSpecialProperty;
    BOOL m_bForeignStep = FALSE;    // the step's process belongs to another object
    BOOL m_bDefined = TRUE;         // the step has something behind it
};

class CWorkflowStateObject : public CModelLink
{
public:
    CWorkflowStateObject() = default;
    ~CWorkflowStateObject() override;

    CString m_strName;
    CString m_strShowName;
    CString m_strProgrammingName;   // always computed from the name
    CString m_strDescription;
    CString m_strCondition;         // object ids shown as names ("name:id")
};
