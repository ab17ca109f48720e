#pragma once
// The program's resources: string tables, dialog templates, menus, accelerator tables and custom
// resources (bitmaps, icons and cursors by file, and named data such as the built-in patterns).
//
// They are written as resource scripts (a subset of the usual .rc syntax) with id headers of
// "#define NAME value" lines. The build embeds every file of the resource folder into the program
// (platform/core/Embedded.h), each under its path relative to that folder, and checks the scripts
// while it builds, so a script error stops the build with file, line and reason. At run time the
// table is parsed once, on first use.
//
// What a script may hold:
//   #include "resource.h"              the id headers are read first, so this is optional
//   #define NAME value                 decimal or hex numbers, names, + - * / | & ~ and ( )
//   STRINGTABLE BEGIN id "text" ... END            (or { }); escapes \n \t \r \0 \" \\ and ""
//   id DIALOG | DIALOGEX x, y, cx, cy  with CAPTION, STYLE, EXSTYLE, FONT, MENU, CLASS,
//                                      then BEGIN controls END
//   id MENU | MENUEX BEGIN POPUP / MENUITEM ... END
//   id TOOLBAR cx, cy BEGIN BUTTON id | SEPARATOR ... END   (the picture: BITMAP of the same id)
//   id VERSIONINFO ...                 accepted and ignored
//   id ACCELERATORS BEGIN event, id [, VIRTKEY|ASCII] [, CONTROL, SHIFT, ALT, NOINVERT] END
//   name TYPE "file"                   a file of the resource folder, relative to the script
//   name TYPE BEGIN "text", 12, 34L END  inline data: strings as bytes, numbers as 16-bit words
//                                      (32-bit with an L), little-endian
// Resource names are numbers (or names #defined as numbers) or text; text names and types are
// matched without regard to ASCII case. Numeric names are written "#123" where a text is needed.

#include "platform/core/Embedded.h"
#include "platform/core/String.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// ---- Templates and tables, as plain structures ----

// One control of a dialog template. Positions and sizes are dialog units. The style holds
// WS_CHILD | WS_VISIBLE and the default style of the statement that declared the control
// (see WindowStyles.h), changed by the script's style expression ("NOT X" clears X).
struct ResDialogControl
{
    // "BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX", "SCROLLBAR", or the class that a CONTROL
    // statement names ("SysTreeView32", "msctls_progress32", ...).
    CString className;
    // The text; for a control that shows an icon or bitmap, its resource name ("#123" or a name).
    CString text;
    UINT id = 0; // IDC_STATIC (-1) is kept as (UINT)-1
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0, exStyle = 0;
};

// A dialog template in dialog units. Without a STYLE statement the style is
// WS_POPUP | WS_BORDER | WS_SYSMENU; a CAPTION adds WS_CAPTION and a FONT adds DS_SETFONT.
struct ResDialogTemplate
{
    UINT id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD style = 0, exStyle = 0;
    CString caption, fontFace, menu, className; // menu: "#123" for a numeric menu name
    int fontSize = 0;
    BOOL extended = FALSE; // DIALOGEX
    std::vector<ResDialogControl> controls;
};

// One entry of a menu. flags holds the MF_ bits of WindowStyles.h: MF_POPUP for a popup (its
// entries are in items), MF_SEPARATOR, MF_GRAYED, MF_DISABLED (INACTIVE), MF_CHECKED,
// MF_MENUBREAK, MF_MENUBARBREAK, MF_HELP. Entries of a MENUEX carry their MFT_ and MFS_ bits,
// which are the same bits.
struct ResMenuItem
{
    CString text;
    UINT id = 0;
    UINT flags = 0;
    std::vector<ResMenuItem> items;
};

struct ResMenu
{
    UINT id = 0;
    BOOL extended = FALSE; // MENUEX
    std::vector<ResMenuItem> items;
};

// Accelerator flags.
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// One accelerator: with FVIRTKEY, key is a virtual key (VirtualKeys.h); otherwise a character code.
struct ResAccelerator
{
    BYTE fVirt = 0;
    WORD key = 0;
    WORD cmd = 0;
};

struct ResAcceleratorTable
{
    UINT id = 0;
    std::vector<ResAccelerator> entries;
};

// A toolbar: the button size and the command of each button, 0 for a separator. Its picture is
// the bitmap resource of the same id.
struct ResToolBar
{
    UINT id = 0;
    int cx = 0;
    int cy = 0;
    std::vector<UINT> buttons;
};

// A resource held as bytes: a file the script names, or inline data.
struct ResCustom
{
    CString type; // "#2" for a numeric type (RT_BITMAP), else the type name in upper case
    CString name; // "#3200" for a numeric name, else the name in upper case
    std::string data;
    CString file; // the embedded file it came from; empty for inline data
};

// ---- The table ----

// A fault in a script or id header: where and why.
struct ResourceError
{
    CString file; // the embedded name, relative to the resource folder
    int line = 0;
    CString reason;
    // "file:line: error: reason", the form compilers use.
    CString Text() const;
};

class CResourceScriptParser;

class CResourceTable
{
public:
    // Adds the resources of the given files: first the defines of every id header (".h"), then
    // every script (".rc"), each in the order given; other files are data that scripts may name.
    // Returns FALSE when a file had an error. Parsing stops at a script's first error; the
    // resources before it are kept.
    BOOL Parse(const AfxEmbeddedFile* files, size_t count);
    const std::vector<ResourceError>& GetErrors() const { return m_errors; }
    // Where a file that a script names comes from when it is not among the files given to Parse
    // (the build's check of one program script reads such files from disk); NULL when it does not
    // exist. The file must stay valid for the life of the table.
    void SetFileSource(std::function<const AfxEmbeddedFile*(const std::string& name)> source) { m_fileSource = std::move(source); }

    // NULL when the resource does not exist.
    const CString* FindString(UINT id) const;
    const ResDialogTemplate* FindDialog(UINT id) const;
    // Every dialog template, by id (the screenshot check walks them all).
    const std::map<UINT, ResDialogTemplate>& Dialogs() const { return m_dialogs; }
    const ResMenu* FindMenu(UINT id) const;
    const ResAcceleratorTable* FindAccelerators(UINT id) const;
    const ResToolBar* FindToolBar(UINT id) const;
    // type and name: MAKEINTRESOURCE values, "#123" texts or names. RT_ICON and RT_CURSOR find
    // icons and cursors as RT_GROUP_ICON and RT_GROUP_CURSOR do.
    const ResCustom* FindCustom(LPCTSTR type, LPCTSTR name) const;

private:
    friend class CResourceScriptParser;

    struct Define
    {
        std::string file;
        int line = 0;
        std::string text; // the value as written
        int64_t value = 0;
        int state = 0; // 0 not evaluated, 1 being evaluated, 2 evaluated, 3 faulty
    };

    std::map<UINT, CString> m_strings;
    std::map<UINT, ResDialogTemplate> m_dialogs;
    std::map<UINT, ResMenu> m_menus;
    std::map<UINT, ResAcceleratorTable> m_accelerators;
    std::map<UINT, ResToolBar> m_toolbars;
    std::map<std::pair<std::string, std::string>, ResCustom> m_custom; // by (type, name) keys
    // Where each resource was declared ("kind name" -> "file:line"), to report one declared twice.
    std::map<std::string, std::string> m_origins;
    std::map<std::string, Define> m_defines;
    std::vector<ResourceError> m_errors;
    std::function<const AfxEmbeddedFile*(const std::string& name)> m_fileSource;
};

// The program's table, parsed from its embedded files on first use. A parse error (which the
// build's check normally prevents) is printed to the standard error once.
const CResourceTable& AfxGetResourceTable();

// The normal form of a resource name or type: "#123" for a number (a MAKEINTRESOURCE value or a
// "#123" text), else the text in ASCII upper case. As a type, RT_ICON and RT_CURSOR become
// RT_GROUP_ICON and RT_GROUP_CURSOR: an icon or cursor is one resource here.
CString AfxResourceKey(LPCTSTR nameOrType, BOOL bType = FALSE);

// ---- The Windows calls over the table ----

#define MAKEINTRESOURCE(i) ((LPTSTR)(UINT_PTR)((WORD)(i)))
#define IS_INTRESOURCE(p) ((((UINT_PTR)(p)) >> 16) == 0)

#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_MESSAGETABLE MAKEINTRESOURCE(11)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
#define RT_HTML MAKEINTRESOURCE(23)

// The program's own module: the one place resources come from.
HINSTANCE AfxGetResourceHandle();

// Resources held as bytes (files and inline data); NULL when there is none of that type and name.
// The module handle may be NULL or AfxGetResourceHandle().
HRSRC FindResource(HMODULE hModule, LPCTSTR lpName, LPCTSTR lpType);
HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo);
LPVOID LockResource(HGLOBAL hResData);
DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo);
// Resources stay loaded for the program's life; as on Windows this returns FALSE.
BOOL FreeResource(HGLOBAL hResData);

// Copies string resource uID into the buffer (at most nBufferMax - 1 bytes and a NUL, never
// splitting a character); returns the number of bytes copied, 0 when it does not exist.
int LoadString(HINSTANCE hInstance, UINT uID, LPTSTR lpBuffer, int nBufferMax);
