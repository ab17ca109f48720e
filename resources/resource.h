// Resource ids of the program's dialogs, menus, accelerators and strings. The build reads this
// file to check the resource scripts, so it holds only #define lines with plain values (numbers,
// other names, + - | and parentheses) and comments.
#pragma once

// Messages of the common file functions.
#define IDS_CANNOT_OPEN_SOURCE_FILE 1613
#define IDS_DISK_FULL 1614
#define IDS_CANNOT_CREATE_FILE 1662

// Common name checks.
#define IDS_ILLEGAL_IDENTIFIER 1667

// Language commands of the application.
#define ID_VIEW_NATIVE_LANGUAGE 23573
#define ID_TOGGLE_NATIVE_NAMES 23583

// The shared dialogs: name input, pick-from-list, help, project management.
#define IDD_LIST_OPEN 112
#define IDD_NAME_INPUT 125
#define IDD_CHOOSE_NAME 181
#define IDD_HELP_EDIT 199
#define IDD_HELP 200
#define IDD_SELECT_LIST 204
#define IDD_PROJECT_MANAGEMENT 223
#define IDD_DESIGN_STRATEGY 224
#define IDD_MATCH_OBJECTS 3019
#define IDD_SELECT_ONE 3021
#define IDD_LIST_TEXT 3120
#define IDC_DATA_TYPE_COMBO 303
#define IDC_SELECT_ONE_COMPARE 304
#define IDC_LIST_NEW 357
#define IDC_ELEMENT_LIST 361
#define IDC_LIST_DELETE 364
#define IDC_NAME_EDIT 439
#define IDC_NAME_PROMPT 536
#define IDC_NAME_OK 561
#define IDC_FIRST_NAME_LIST 604
#define IDC_SECOND_NAME_LIST 833
#define IDC_THIRD_NAME_LIST 834
#define IDC_HELP_EDITOR_FRAME 1067
#define IDC_LIST_TEXT_EDIT 14244
#define IDC_NAME_CANCEL 23210
#define IDC_MATCH_FIRST_LIST 23213
#define IDC_MATCH_SECOND_LIST 23214
#define IDC_MATCH_FIRST_LABEL 23217
#define IDC_MATCH_SECOND_LABEL 23218
#define IDC_SELECT_ONE_LIST 23255
#define IDC_SELECT_ONE_ACCEPT 23256
#define IDC_SELECT_ONE_CANCEL 23257
#define IDC_HELP_EDIT_TEXT 23265
#define IDC_SELECT_ONE_DESCRIPTION 23292
#define IDC_SELECT_ONE_NAME_LABEL 23293
#define IDC_SELECT_ONE_DESCRIPTION_LABEL 23294
#define IDC_SELECT_ONE_COMPARE_LABEL 23304
#define IDC_SIZE_GRIP 59936
// The project management dialog; the team-member editor (the first group) is never shown.
#define IDC_PM_MANAGEMENT_PROCESSES 639
#define IDC_PM_TEAM_COMMUNICATION 649
#define IDC_PM_PASSWORD_LABEL 853
#define IDC_PM_PASSWORD 854
#define IDC_PM_CONFIRMATION_LABEL 855
#define IDC_PM_CONFIRMATION 856
#define IDC_PM_MEMBER_LABEL 857
#define IDC_PM_DUTIES_GROUP 858
#define IDC_PM_MEMBER_GROUP 859
#define IDC_PM_MODEL_DESIGNER 849
#define IDC_PM_DEVELOPING_WORKER 850
#define IDC_PM_QUALITY_EXAMINER 851
#define IDC_PM_DOCUMENT_OFFICER 852
#define IDC_PM_MEMBER_NAME 1048
#define IDC_PM_ADD_NEW 1049
#define IDC_PM_DELETE 1050
#define IDC_PM_MANAGER 1051
#define IDC_PM_WORK_GROUP 1054
#define IDC_PM_NEED_CHECK_PASSWORD 1055
#define IDC_PM_PROJECT_INFORMATION 1056
#define IDC_PM_TECHNICAL_LEADER 1057
#define IDC_PM_MAIN_PROGRAM 1097
#define IDC_PM_NOTE 1098
#define IDC_PM_WORKING_OBJECTS 23373
#define IDC_PM_WORKING_OBJECTS_LABEL 23374
#define IDC_PM_WORKING_PROCESSES 23375
#define IDC_PM_WORKING_PROCESSES_LABEL 23376
#define IDC_PM_EMAIL 23377
#define IDC_PM_EMAIL_LABEL 23378
#define IDC_NO_ORDER_DESIGNING 640
#define IDC_CLASS_ORDER_DESIGNING 862
#define IDS_OBJECT_STORAGE_QUESTION 393
#define IDS_DATA_TYPE_NOT_ON_FORM 412
#define IDS_CONFIRM_CANCEL 1113
#define IDS_DESIGN_PHASE_ONLY 1700

// Model objects: removing an entry from a definition view's list.
#define IDS_DELETE_ITEM_QUESTION 1627
#define IDS_NO_ITEM_SELECTED 1664

// Labels of the HTML book's element pages, read in English in every language mode.
#define IDS_BOOK_DESCRIPTION 1400
#define IDS_BOOK_DATA_TYPE 1402
#define IDS_BOOK_NAME 1404
#define IDS_BOOK_WORKFLOW_STATE_DIAGRAM 1408
#define IDS_BOOK_PAIR_LIST 1476
#define IDS_BOOK_FROM 1477
#define IDS_BOOK_TO 1478
#define IDS_BOOK_OBJECT_FORM 1479
#define IDS_BOOK_RELATION_FORM 1480
#define IDS_BOOK_ACTOR_FORM 1481
#define IDS_BOOK_PROCESS_FORM 1484
#define IDS_BOOK_ROW_DESCRIPTION 1487
#define IDS_BOOK_FROM_TO 1495
#define IDS_BOOK_CLASS 1496
#define IDS_BOOK_DUTY_LIST 1498
#define IDS_BOOK_CALL_FUNCTION 1504
#define IDS_BOOK_FUNCTION_DESCRIPTION 1505
#define IDS_BOOK_RETURN_TYPE 1508
#define IDS_BOOK_TECHNICAL_SPECIFICATION 1509
#define IDS_BOOK_PROGRAM_CODES 1511
#define IDS_BOOK_ACTOR_LIST 1513
#define IDS_BOOK_PROCESS_CATEGORY 1517

// The field name list of a new database table: 20 name boxes and beside each its no-duplicate box.
#define IDD_FIELD_NAME_LIST 171
#define IDC_FIELD_NAME_FIRST 14200
#define IDC_FIELD_NO_DUPLICATE_FIRST 14220
#define IDC_FIELD_NAME_HEADING 14240
#define IDC_FIELD_NO_DUPLICATE_HEADING 14241
#define IDC_FIELD_AUTO_KEY 14242
#define IDC_FIELD_AUTO_KEY_NOTE 14243

// The images of the directory trees in the element dialogs: an item, the selected item, two marks.
#define IDI_TREE_FOLDER 164
#define IDI_TREE_SELECTED 160
#define IDI_TREE_GREEN 159
#define IDI_TREE_RED 236

// The new-or-existing element dialog: a new name with its description, or an existing element
// from the caller's list or from a directory tree with find controls.
#define IDD_NEW_MULTI_EXISTED 202
#define IDC_NME_DESCRIPTION 447
#define IDC_NME_NEW_RADIO 454
#define IDC_NME_DESCRIPTION_LABEL 455
#define IDC_NME_EXISTING_RADIO 456
#define IDC_NME_NEW_NAME 457
#define IDC_NME_LIST 458
#define IDC_NME_TREE 480
#define IDC_NME_ACCEPT 565
#define IDC_NME_FIND_TEXT 580
#define IDC_NME_FIND_NEXT 581
#define IDC_NME_FIND_PREVIOUS 582
#define IDC_NME_ID 583
#define IDC_NME_CHOICE_GROUP 795
#define IDC_NME_NAME_LABEL 1086

// Registry writes.
#define IDS_REG_SET_VALUE_FAILED 1761
#define IDS_REG_CREATE_KEY_FAILED 1762

// Object members and directory node names: a member name in use, a sibling or a root of the same
// name.
#define IDS_SAME_SUB_NODE_NAME 406
#define IDS_SAME_ROOT_NAME 1739
#define IDS_MEMBER_NAME_IN_USE 1756

// The directory diagrams: the deletion guard of Objects and the deletion notice.
#define IDS_OBJECT_USED_IN_WORKFLOW 1109
#define IDS_DELETE_OBJECT_VARIABLE_FIRST 1110
#define IDS_DELETE_MANY_OBJECTS 1990
#define IDS_CANNOT_OPEN_OBJECTS 1605
#define IDS_CANNOT_OPEN_MEMBER_LINKS 1606
#define IDS_CANNOT_OPEN_PROCESSES 1676
#define IDS_CANNOT_OPEN_SUB_PROCESSES 1677
#define IDS_CANNOT_OPEN_ACTORS 1657
#define IDS_CANNOT_OPEN_SUB_ACTORS 1658
