#pragma once
// CGenModelLoader: the loaders that read model tables into the generator's record lists
// (CGenModelRecord, one record per row). The class holds no data; the preparation calls the
// loaders in its own order with its lists and values. A loader only appends to the lists it is
// given (the actor loader also puts the top-level links at the head); an input list may be null
// and then counts as empty. Two loaders repair the working copy while they read it: workflow
// states without a name, and processes without an object link.

#include "platform/core/StringArray.h"
#include "platform/core/String.h"

#include <utility>
#include <vector>

class CObList;

// Files of CGenModelLoader:
//   generator/GenModelLoader.cpp
//   generator/LoginTableCheck.cpp
//   generator/ProcessLoader.cpp
class CGenModelLoader
{
public:
    // ACTOR and ACTOR_SUBACTOR: one record per actor, one link per sub-actor row, then one
    // top-level link per actor that is nobody's sub-actor.
    void LoadActors(CString& administratorRef, CObList* pActorList, CObList* pActorLinkList);
    // PROCESS_ACTOR, with the actors' names, each process's actor list and its Concurrent flag.
    void LoadProcessActors(CObList* pProcessActorList, CObList* pActorList);
    // User_Data_Type_Definition, with the initial value a class takes when none is given.
    void LoadUserDataTypes(CObList* pDataTypeList);
    // WORKFLOW_STATE, with the project's start state; a state without a name is renamed after
    // the process its link leads to, or deleted when no link ends in it.
    void LoadWorkflowStates(CString& startStateName, long& startProcessId, long webFormId, long& globalStateTestTag,
                            CObList* pStateList);
    // Class_Source; a data type whose class has a class source takes its include and net host.
    void LoadClassSources(CObList* pDataTypeList, CObList* pClassSourceList);
    // Inherit_Type_Definition and INHERIT_MATTER, then the implicit bases of table and list
    // objects.
    void LoadInheritance(CObList* pObjectList, CObList* pProcessVariableList, CObList* pInheritTypeList,
                         CObList* pBaseLinkList);
    // User_Name_List_Definition and System_Defined_Name; the last 'Workflow Unique Begin State'
    // row gives the unique begin state.
    void LoadDefinedNames(CString& uniqueBeginState, CObList* pUserNameList, CObList* pSystemNameList);

    // PROCESS: one process record and one include record per row, with the call codes of form,
    // dialog and command processes and the bodies of coded processes; then the object links
    // (PROCESS_MATTER rows are added for processes that lack one) and every PROCESS_MATTER row.
    void LoadProcesses(int& bErrorFlag, long& waitingFormId, CString projectName, CObList* pProcessActorList,
                       CObList* pProcessList, CObList* pProcessIncludeList, CObList* pProcessObjectList,
                       CStringArray& libraryFolders, CStringArray& libraryFiles, int& libraryCount);
    // Records the folder and program of every library that the code starts with WinExec, once a
    // folder.
    void CollectExecutableLibraries(CString code, CStringArray& libraryFolders, CStringArray& libraryFiles,
                                    int& libraryCount);

    // The login table: the database table with a password column and a position column whose
    // user name or user id is a key. The last such table fills the position-set values and adds
    // its row to the position rows; a table whose user name is no key is an error. Warns when a
    // message button has no message table. The lists are the object and member link lists, read
    // through generator/MatterRecords.h.
    void CheckLoginTables(CObList* pObjectList, CObList* pLinkList, CString& positionSetName,
                          CString& positionSetUserName, CString& positionSetUserId, long& userNameObjectId,
                          long& userIdObjectId, CString& positionSetKey, int& bUserNameIsKey, int& bUserIdIsKey,
                          CString& positionSetCurrentTime, CString& positionSetCurrentPage, CString messageTableSet,
                          int bHasMakeMessageButton, int& bErrorFlag, CString& positionButtonRows);

private:
    // links: the process-object links as (process, object) in table order; the links it adds
    // join them at the end.
    void AddMissingProcessObjectLinks(CObList* pProcessList, std::vector<std::pair<long, long>>& links);
};

// An include text with its lines joined by ";": trailing blanks go, and a text that holds no ";"
// gets one before every "#" (the leading one dropped).
CString JoinIncludeLines(CString include);
