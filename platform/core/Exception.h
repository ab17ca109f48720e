#pragma once
// CException, the base of the layer's exceptions. As in the class library, exceptions are thrown
// by pointer ("throw new CFileException(...)") and the catcher ends them with Delete():
//     try { ... } catch (CException* e) { e->Delete(); }
// The system's code catches them that way, so every layer that throws keeps to it.

#include "platform/core/Object.h"
#include "platform/core/String.h"

class CException : public CObject
{
    DECLARE_DYNAMIC(CException)

public:
    CException() = default;

    // Ends an exception caught by pointer.
    void Delete() { delete this; }

    // Copies the description of the error, cut to fit nMaxError bytes with its NUL, into
    // lpszError. FALSE (and an empty text) when there is no description.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) const;

protected:
    // The description; empty for the base.
    virtual CString GetErrorText() const { return CString(); }
};

// A resource (a window class, a drawing object) could not be had.
class CResourceException : public CException
{
    DECLARE_DYNAMIC(CResourceException)

public:
    CResourceException() = default;

protected:
    CString GetErrorText() const override { return "A required resource was unavailable."; }
};

[[noreturn]] void AfxThrowResourceException();
