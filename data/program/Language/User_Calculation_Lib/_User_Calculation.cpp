// _User_Calculation.cpp : the functions of the user calculation library.
#include "stdafx.h"
#include "_User_Calculation.h"

double MaxOfTwo(double dFirst, double dSecond)
{
    return dFirst > dSecond ? dFirst : dSecond;
}

CString TrimBoth(CString sText)
{
    sText.TrimLeft();
    sText.TrimRight();
    return sText;
}

int ListCount(CObList* pList)
{
    return pList == NULL ? 0 : (int)pList->GetCount();
}
