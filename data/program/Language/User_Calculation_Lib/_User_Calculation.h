// _User_Calculation.h : the user calculation library. Add your own functions here: one
// declaration per line, a description line "//## ... ##//" before it, and behind the ";" a
// comment "//" with the model classes of its parameters, separated by ",".
#ifndef __USER_CALCULATION_H__
#define __USER_CALCULATION_H__

#include "_Convert.h"

//## The larger of two numbers ##//
double MaxOfTwo(double dFirst, double dSecond); //Double,Double
//## The text without the blanks at both of its ends ##//
CString TrimBoth(CString sText); //String
//## The number of entries of a list ##//
int ListCount(CObList* pList); //Double_List*

#endif
