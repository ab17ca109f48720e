// _Convert.h : the conversion functions of a generated program, reached through theCnv. The
// declarations between the two marker lines become functions of the expression language.
#ifndef __CONVERT_H__
#define __CONVERT_H__

class CConvert
{
public:
//Do not remove this beging line
    //## The text of an integer ##//
    CString IntToString(int nValue);
    //## The integer a text begins with; 0 when it begins with none ##//
    int StringToInt(CString sText);
    //## The text of a number with the given count of decimals ##//
    CString DoubleToString(double dValue, int nDecimals = 2);
    //## The number a text begins with; 0 when it begins with none ##//
    double StringToDouble(CString sText);
//Do not remove this ending line
};

extern CConvert theCnv;

#endif
