#include "model/HtmlBookPages.h"

#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "model/ModelObject.h"
#include "platform/core/Path.h"

CString BookProjectFolder()
{
    return theApp.m_strProjectFolder + "\\" + theModelDatabase.m_projectInfo.m_strProjectName;
}

BOOL BookFileExists(LPCTSTR lpszFolder, const CString& strName, long nID, LPCTSTR lpszExtension)
{
    CString strPath = BookProjectFolder() + lpszFolder + "\\" + strName + "_" + CModelObject::KeyText(nID) +
                      lpszExtension;
    return AfxFileExists(strPath);
}

CString RelativeBookPageFile(const CString& strFile)
{
    for (LPCTSTR lpszMark : {"/Html_Book/", "\\Html_Book\\"}) {
        int nFound = strFile.Find(lpszMark);
        if (nFound >= 0)
            return "../" + strFile.Mid(nFound + (int)CString(lpszMark).GetLength());
    }
    return strFile;
}
