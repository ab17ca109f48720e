#pragma once
// The string resources of adding, copying and relating directory nodes (resources/
// DirectoryAdding.rc); each has its native-language twin at id + 10000.

#define IDS_COMMAND_ON_WORKFLOW_ONLY 378
#define IDS_INSERT_NEW_ACTOR 1364
#define IDS_ACTOR_NAME_PROMPT 1365
#define IDS_INSERT_NEW_PROCESS 1366
#define IDS_PROCESS_NAME_PROMPT 1367
#define IDS_CANNOT_CREATE_RELATION 1610
#define IDS_SAME_NAME_AS_PARENT_OBJECT 1612
#define IDS_CANNOT_CREATE_REPOSITORY_OBJECT 1659
#define IDS_RELATION_NAME_EXISTS 1683
#define IDS_NOT_A_CLASS_NODE 1753
#define IDS_NEW_CLASS_NAME 1754
#define IDS_NAME_IN_USE_ELSEWHERE 1768
