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

namespace {

// The position of the text after the first book mark of the file, -1 without one.
int BookPageFileCut(const CString& strFile)
{
    for (LPCTSTR lpszMark : {"/Html_Book/", "\\Html_Book\\"}) {
        int nFound = strFile.Find(lpszMark);
        if (nFound >= 0)
            return nFound + (int)CString(lpszMark).GetLength();
    }
    return -1;
}

} // namespace

CString CutBookPageFile(const CString& strFile)
{
    int nCut = BookPageFileCut(strFile);
    return nCut < 0 ? strFile : strFile.Mid(nCut);
}

CString RelativeBookPageFile(const CString& strFile)
{
    int nCut = BookPageFileCut(strFile);
    return nCut < 0 ? strFile : "../" + strFile.Mid(nCut);
}

CString BookPageName(const CString& strName)
{
    CString strPage = strName;
    strPage.Replace("::", "~");
    strPage.Replace("?", "_");
    strPage.Replace(";", "_");
    // A name's separators would put its page outside its folder.
    strPage.Replace("/", "_");
    strPage.Replace("\\", "_");
    return strPage;
}

BOOL IsBookFormKind(const CString& strDataType)
{
    return strDataType.Left(4) == "Form" || strDataType.Left(6) == "Dialog" || strDataType.Left(8) == "Web Form";
}
