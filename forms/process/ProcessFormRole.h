#pragma once
// The role of a process form: the one process form serves the Designing phase's designer and the
// Assembling phase's developing worker (and, later, the other phases). A role names what selects
// the form and what it is built from, and holds one field for every behaviour in which the roles
// differ; the form's routines test these fields where they branch.

#include "platform/core/Types.h"

struct CProcessFormRole
{
    // The working phase bit that opens the form.
    int nWorkingPhase;
    // The DialogIdTable entry of the form's template.
    int nDialogIdEntry;
    // The menu of the form's frame, English and native.
    UINT nMenu;
    UINT nNativeMenu;
    // The Window menu's "Reduce Window 1/4 High" of this form.
    UINT nReduceCommand;

    // Initial update: a modular process gets the native hint on how its definition table is made.
    BOOL bModularStartHint;
    // Load: a step in the workflow of a process of another class lists that owner's class in place
    // of the process's own classes.
    BOOL bListsWorkflowOwnersClass;
    // OK on a "Program Command" whose name is no identifier: the name, native name and
    // programming name it becomes.
    const char* szRejectedCommandName;
    // OK: a sub-process of the step's owner whose step has no parameter data clears the parameter
    // data and variables of every step of the process.
    BOOL bClearsAllStepsWithoutOwnData;
    // OK: the caution about other steps that kept their parameter values, in English and (when
    // set) in native wording by the language mode.
    const char* szOtherStepsCaution;
    BOOL bNativeOtherStepsCaution;
    // Layout: "Go To Modular Library" (848) of a modular process only while its codes are empty.
    BOOL bModularLibraryNeedsEmptyCodes;
    // The phase refusals (1678, 1688) in native wording (id + 10000) in native mode; else by
    // their own ids in both modes.
    BOOL bNativePhaseRefusals;

    // Assigning an object class: only the show name takes the chosen name (the English name when
    // empty), with the native-mode programming name step.
    BOOL bClassChoiceKeepsEnglishName;
    // Adding an actor: the chosen name is the native name (the English name when empty), with the
    // native-mode programming name step (else the English name, and the actor of a program's
    // command, form or dialog takes it unchanged as its programming name).
    BOOL bActorChoiceIsNativeName;
    // Go To Modular Library: the dialog gets the form's description.
    BOOL bModularDialogGetsDescription;
    // Go To Modular Library: a returned function without "(" stays as it is while the
    // programming name is empty.
    BOOL bBareFunctionKeptWithoutProgrammingName;
    // New Description while a module stays linked: warns and goes on (else ends silently).
    BOOL bNewDescriptionWarnsLinkedModular;
    // New Description: trims and compares again, and splits the first paragraph at its
    // typographic quotes (else replaces them in place).
    BOOL bNewDescriptionSplitsQuotes;
    // Delete The Linked Modular: refuses while a form item runs the process and empties the
    // parameter data of the other steps.
    BOOL bDeleteLinkedChecksFormItems;
    // Choosing or loading a module: the step's variables (else the process's), with the
    // "Dedundant Function" message for the module chosen again, and a leaf with parameters
    // becomes "Library Modular" throughout (else "Modular Coding" in the form and its row).
    BOOL bModularUsesStepVariables;
    // Step data-object check: the native question 10393 in native mode.
    BOOL bNativeStepDataQuestion;
    // The parameter rows of a call: a last argument with neither "," nor ")" after it is a parameter
    // too (else it is left out).
    BOOL bUnendedLastParameterTaken;
    // Closing with unsaved work: the question "Do you want to save your work on form ?" in native
    // wording (11642) in native mode; else in English in both modes.
    BOOL bNativeClosePrompt;
    // Taking in the form: a category shown in English (no "(") goes into the process as well (else
    // only a native display, turned back into its English name, does).
    BOOL bEnglishCategoryTakenIn;
    // Double click on a parameter datum without ")": the whole datum is the variable name whose
    // list opens (else nothing opens).
    BOOL bBareDatumNamesAList;
    // Initial update: the program codes go through the long-text reader once, so that a side file
    // left beside a text kept in the row is removed before anything is shown.
    BOOL bProgramCodesSideFileCheckedAtStart;
    // Initial update: the process's function call as the form opened is kept.
    BOOL bKeepsInitialFunctionCall;
};

// The process definition form of the Designing phase.
const CProcessFormRole& ProcessDesignRole();
// The Developing Worker's form of the Assembling phase.
const CProcessFormRole& ProcessDevelopRole();
// The Technical Leader's form of the Technical Specification phase.
const CProcessFormRole& ProcessSpecifyRole();
// The Quality Examiner's form of the Validating phase.
const CProcessFormRole& ProcessValidateRole();
// The general form of the other phases (Managing, Organizing, none).
const CProcessFormRole& ProcessGeneralRole();
