#pragma once
// CCmdTarget: the root of every object that receives commands and messages through a message map
// (windows, the application). A message map is a table of entries per class, chained to the base
// class's table; each entry names a message (or a command id range with a notification code) and
// a small thunk that calls the handler with the message's arguments unpacked.

#include "platform/core/Object.h"
#include "platform/core/Types.h"

class CCmdTarget;
class CCmdUI;
struct NMHDR;

// Routing codes of OnCmdMsg. A control notification routes with its own code (BN_CLICKED, ...); a
// WM_NOTIFY notification with MAKELONG(code, WM_NOTIFY).
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))

// The arguments a handler thunk unpacks.
struct AFX_MSGCALL
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT nID;      // command or control id of a routed command
    void* pExtra;  // CCmdUI* for update handlers, AFX_NOTIFY* for notifications
};

typedef LRESULT (*AFX_PMSGTHUNK)(CCmdTarget* pTarget, const AFX_MSGCALL& call);

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;  // window message, WM_COMMAND or WM_NOTIFY (0 ends the table)
    UINT nCode;     // notification code of commands and notifications
    UINT nID;       // first id of the range
    UINT nLastID;   // last id of the range
    AFX_PMSGTHUNK pfn;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// What OnCmdMsg hands a notification handler.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled by OnCmdMsg when asked only whether a handler exists.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

// In a class derived from CCmdTarget: the class has a message map of its own (MessageMap.h).
#define DECLARE_MESSAGE_MAP()                                                                                         \
protected:                                                                                                            \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                     \
    const AFX_MSGMAP* GetMessageMap() const override;

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;

    // Looks up a command, an update request or a notification in this object's message map and
    // runs its handler. Returns TRUE when a handler took it. With pHandlerInfo, only answers
    // whether a handler exists.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The hourglass while long work runs (counted: the cursor comes back after the last end).
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // Finds the entry of the map chain for a window message (nCode and ids 0).
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// The routed handler of a command, update request or notification: runs one entry.
BOOL AfxDispatchCmdEntry(CCmdTarget* pTarget, const AFX_MSGMAP_ENTRY* pEntry, UINT nID, int nCode, void* pExtra);
