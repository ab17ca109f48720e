#pragma once
// Names that become code: whether a designer's name can be the name of a class, a member or a
// method of a generated program, and which two names of one class or table would be one there.
// The generator refuses such names before it writes anything, the model check reports them and
// the definition forms refuse them where they are typed; all of them judge and word it here.

#include "platform/core/String.h"

#include <vector>

// Whether a name can serve as a file or type name: letters, digits, "_" and blanks, no digit
// first; an empty name passes, and a byte 255 ends the check with success.
BOOL IsFileOrTypeName(const CString& name);

// TRUE for a word the generated program uses for itself: a keyword of C++, a macro or a global
// type or variable of what every generated source includes (the platform, the C library, the
// program's precompiled header and conversions; listed by the build), or the application object.
// Letter case counts, as it does in C++: "delete" is reserved, "Delete" is not.
BOOL IsReservedProgrammingName(const CString& name);

// The members that every class of a database table declares for itself (Load, Save, ...,
// "<member>_CObList").
BOOL IsTableClassMemberName(const CString& name);

// A class that the frames of every generated program define (CMainFrame, CChildFrame, ...; listed by
// the build from the patterns).
BOOL IsFrameClassName(const CString& name);

// Whether an object of the data type is declared as a member of its owner's class: labels, group
// boxes and buttons are not (their names only label controls, whose identifiers carry the id).
BOOL BecomesClassMember(const CString& dataType);

// Whether a process of the category is declared as a method of its object's class: commands,
// coding processes and the processes of forms and dialogs are only called.
BOOL BecomesProcessMethod(const CString& category);

// Whether an object of the data type may carry any name: labels, group boxes and pictures show
// their names but never become files or types.
BOOL IsObjectNameFree(const CString& dataType);

// Whether a process may carry any name: coding and library processes, and commands that belong to
// no form ("<id>::<name>"), never become a function of their own name. A data assignment becomes
// a method of its object's class, named by its programming name.
BOOL IsProcessNameFree(const CString& category, const CString& name);

// Whether a header that the program includes defines the macro (the platform's, the C library's,
// the frames' own: "IDR_MAINFRAME", the headers' guards "__CONVERT_H__"): a header guarded by it
// would be left out, and a name of it turned into other tokens.
BOOL IsTakenMacro(const CString& macro);

// The most characters that the name of a file of the generated program may have before its
// ending: a file name may have 255, and writing the file and building it add to it.
int LongestFileStem(const CString& ending);

// What keeps a programming name (blanks written as "_") from naming something in code.
enum class ECodeNameFault
{
    None,
    NotIdentifier, // not a file or type name (IsFileOrTypeName)
    Reserved,      // a word the generated program uses for itself
    SystemHeader,  // a root class's header would stand in for a system header of that name
    HeaderGuard,   // a root class's header guard is a macro that a header the program includes defines
    // The name of a database table or of one of its items holds a character that the program's
    // code cannot quote as a table or column name (a double quote, a backslash, a bracket or an
    // apostrophe).
    ColumnCharacter,
    // A member that the name becomes in a generated class (a record set's "m_<name>", a table
    // class's member or method, a form's handlers) would hide a member of that name of the class's
    // base (CRecordset's m_strFilter, which every filter of the program sets).
    BaseMember,
    // The longest file name that the name becomes (its class's source, with the ending of the
    // object file the build makes of it) is longer than a file name may be.
    TooLong,
    // An item of a database table named as the database's own row id ("rowid", "oid", "_rowid_"
    // in any letter case): its column would take the name over, and the program's record sets
    // find the row they load, save and delete by it.
    RowId,
    // A database table whose name the database keeps for its own tables ("sqlite_...") or that
    // the program makes for itself (the login's and the form files' tables).
    SystemTable,
    // An object that stands for a box of a web page, named as one of the hidden fields that a
    // generated web program writes into its pages for itself ("_orvo_token", "_orvo_form"): the
    // program's own field would take the box's place.
    WebProgramField,
    // Such a box, other than a button, whose name holds a double quote, a backslash or a
    // semicolon, which the program cannot write into its C++ strings and its pattern data.
    WebFieldCharacter,
};

// A name that becomes code, with where it stands. A process stands in the class of the object
// that holds its method; a root object in no other.
struct CCodeNameElement
{
    long id = -1;
    CString name;            // as the designer typed it
    CString programmingName; // as it becomes code
    CString dataType;
    BOOL isProcess = FALSE;
    long ownerId = -1; // the object whose class, table or form holds it; -1 for none
    CString ownerName;
    CString ownerDataType;
    CString ownerClassName; // the class that declares it, whose constructor takes that name
    // Declared in code (a class, a member or a method); a button's name only has to be fit for a
    // control's identifier.
    BOOL declared = TRUE;
};

// The fault of an element's name: its programming name must be an identifier, and a declared one
// may not be a reserved word, begin with "_" and a small letter or "__", nor be the name of its
// class, nor, for a member or process of a database table, that of one of the table class's own
// members; a root object's name may not be that of a system header the program includes (its
// class's header is named by it) nor that of a class of the frames, nor make its header's guard
// a macro of what the program includes ("Convert": "__CONVERT_H__"), nor be a name declared at
// global scope there, the C and C++ libraries' among them ("FILE", "std"); the name of a table or of one
// of its items also becomes the name of a table or column in the code, and an item may not be
// named as the database's row id nor a table as one the database or the framework keeps for
// itself. A declared name may not be a macro of the frames ("IDR_MAINFRAME") nor of the form of
// the generated classes and objects ("C<name>__<id>") or of the pictures' resources
// ("IDR_RESOURCE__..."), an item of a table not its record set's
// class, a process not a variable of the workflow method that calls it. No member that the name
// becomes may meet a member of its generated class's base, and no file it names may be longer than
// a file name may be, nor stand in for a header the program includes. A box of a web page may not
// bear a name that the capture of a page refuses (common/WebProgramFields.h).
ECodeNameFault JudgeCodeName(const CCodeNameElement& element);

// The error that refuses an element's name for the fault, in the interface language, naming the
// element, its programming name and where it stands.
CString CodeNameFaultText(ECodeNameFault fault, const CCodeNameElement& element);

// An element judged in every place it stands (an object in each class, table or form that holds
// it): the error of its first fault, or "" when it is fit everywhere; then the places where it is
// declared in an owner's class join `declared`, for FindCodeNameClashes.
CString JudgeCodeNameInPlaces(std::vector<CCodeNameElement> places, std::vector<CCodeNameElement>& declared);

// Two elements whose names would be one in the program: `letterCase` when they are items of a
// database table whose names differ only in letter case (the database takes them for one column),
// otherwise a member or process method of one class with the same programming name.
struct CCodeNameClash
{
    size_t first;  // index of the element met first
    size_t second; // index of the later one
    BOOL letterCase;
};

// The clashes among the elements, each later element against the first one it meets; linear in
// the number of elements. The caller passes only members that become class members and
// processes that become methods, each with the owner that holds it.
std::vector<CCodeNameClash> FindCodeNameClashes(const std::vector<CCodeNameElement>& elements);

// The error that names both elements of a clash and their owner, in the interface language.
CString CodeNameClashText(const CCodeNameElement& first, const CCodeNameElement& second, BOOL letterCase);

// ---- Where a name is typed: the element's place read from the model ----

// The error that refuses the name typed for an object in the first object that holds it (or as a
// root object), or "" when the name can become code there, would be one with none of that
// object's other members and processes (FindCodeNameClashes), and, for a root object or a table,
// names no file that another root object's or table's file would be, letter case aside
// ("<name>.h", "<table>Set.h").
CString TypedObjectNameRefusal(long matterId, const CString& name, const CString& programmingName,
                               const CString& dataType);

// The errors that refuse names typed for new objects of the data type in the object with the id
// (-1: new root objects), before any of them is made: each name as TypedObjectNameRefusal judges
// it, with the programming name it will get (MakeObjectProgrammingName), and every two that would
// be one there, among the names and beside the object's members. A name in native characters is
// left out (its object is named in code by its id). None when every name can become code.
std::vector<CString> TypedNewObjectNameRefusals(long ownerId, const std::vector<CString>& names,
                                                const CString& dataType);

// The same for a process's name, in the first object the process is linked to (or of the process
// whose workflow calls it), beside that object's members and its other processes.
CString TypedProcessNameRefusal(long processId, const CString& name, const CString& programmingName,
                                const CString& category);

// The error that refuses a project name where it is typed because a file or class that the project
// writes for itself (`projectFiles`, and "C<project>App", "...Doc", "...View") would be the file of a
// table, a form or a dialog of the model (letter case aside) or the class of one of them or of a
// root object; "" when none would. A root object's files are the project name box's own first
// check (CCodeGenerator::ProjectNameRefusal).
CString ProjectNameClashRefusal(const CString& projectName, const std::vector<CString>& projectFiles);
