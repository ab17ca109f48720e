#pragma once
// The base units a dialog template is laid out with. Headless they are the fixed units of the
// dialog font, so layouts are the same on every machine. On screen they come from the font that
// draws the template (its average character width and height), widened where that is needed for
// every label of the template to show its whole text in its rectangle: the screen's faces are
// wider than the ones the templates were drawn for, and a label cut short loses words.

#include "platform/core/String.h"
#include "platform/gdi/Geometry.h"

struct ResDialogControl;
struct ResDialogTemplate;

CSize AfxTemplateBaseUnits(const ResDialogTemplate& tmpl);

// Whether the control is a label whose text a person reads (a left, centred or right text).
bool AfxIsTextLabel(const ResDialogControl& control);

// The text a label shows of its caption: "&x" shows x, "&&" one "&" (unless SS_NOPREFIX).
CString AfxLabelShownText(const ResDialogControl& control);

// Whether the label's shown text, in the template's font on screen, fits the rectangle the
// control gets with these base units: on one line, or word-wrapped within the lines its height
// holds.
bool AfxLabelFits(const ResDialogTemplate& tmpl, const ResDialogControl& control, CSize baseUnits);
