// _Convert.h : the conversion functions of a generated program, reached through theCnv. The
// declarations between the two marker lines become functions of the expression language.
#ifndef __CONVERT_H__
#define __CONVERT_H__

class CConvert
{
public:
//Do not remove this beging line
    //## The long number of a text ##//
    long String_To_Long(CString sValue);
    //## The number of a text ##//
    double String_To_Double(CString sValue);
    //## The whole number of a text ##//
    long String_To_Integer(CString sValue);
    //## The truth value of a text ##//
    BOOL String_To_BOOL(CString sValue);
    //## The character of a text ##//
    char String_To_Char(CString sValue);
    //## The time of a text ##//
    CTime String_To_CTime(CString sValue);
    //## The text of a long number ##//
    CString Long_To_String(long lValue);
    //## The number of a long number ##//
    double Long_To_Double(long lValue);
    //## The whole number of a long number ##//
    long Long_To_Integer(long lValue);
    //## The truth value of a long number ##//
    BOOL Long_To_BOOL(long lValue);
    //## The character of a long number ##//
    char Long_To_Char(long lValue);
    //## The time of a long number ##//
    CTime Long_To_CTime(long lValue);
    //## The text of a number ##//
    CString Double_To_String(double dValue);
    //## The long number of a number ##//
    long Double_To_Long(double dValue);
    //## The whole number of a number ##//
    long Double_To_Integer(double dValue);
    //## The truth value of a number ##//
    BOOL Double_To_BOOL(double dValue);
    //## The character of a number ##//
    char Double_To_Char(double dValue);
    //## The time of a number ##//
    CTime Double_To_CTime(double dValue);
    //## The text of a whole number ##//
    CString Integer_To_String(long nValue);
    //## The long number of a whole number ##//
    long Integer_To_Long(long nValue);
    //## The number of a whole number ##//
    double Integer_To_Double(long nValue);
    //## The truth value of a whole number ##//
    BOOL Integer_To_BOOL(long nValue);
    //## The character of a whole number ##//
    char Integer_To_Char(long nValue);
    //## The time of a whole number ##//
    CTime Integer_To_CTime(long nValue);
    //## The text of a truth value ##//
    CString BOOL_To_String(BOOL bValue);
    //## The long number of a truth value ##//
    long BOOL_To_Long(BOOL bValue);
    //## The number of a truth value ##//
    double BOOL_To_Double(BOOL bValue);
    //## The whole number of a truth value ##//
    long BOOL_To_Integer(BOOL bValue);
    //## The character of a truth value ##//
    char BOOL_To_Char(BOOL bValue);
    //## The time of a truth value ##//
    CTime BOOL_To_CTime(BOOL bValue);
    //## The text of a character ##//
    CString Char_To_String(char cValue);
    //## The long number of a character ##//
    long Char_To_Long(char cValue);
    //## The number of a character ##//
    double Char_To_Double(char cValue);
    //## The whole number of a character ##//
    long Char_To_Integer(char cValue);
    //## The truth value of a character ##//
    BOOL Char_To_BOOL(char cValue);
    //## The time of a character ##//
    CTime Char_To_CTime(char cValue);
    //## The long number of a time ##//
    long CTime_To_Long(CTime tValue);
    //## The number of a time ##//
    double CTime_To_Double(CTime tValue);
    //## The whole number of a time ##//
    long CTime_To_Integer(CTime tValue);
    //## The truth value of a time ##//
    BOOL CTime_To_BOOL(CTime tValue);
    //## The character of a time ##//
    char CTime_To_Char(CTime tValue);
    //## The text of a time, "yyyy-mm-dd hh:mm:ss" ##//
    CString DateTime_To_String(CTime tValue);
    //## The time a text "yyyy-mm-dd hh:mm:ss" (or its date alone) gives; 0 for another text ##//
    CTime String_To_DateTime(CString sValue);
    //## The text with every single quote doubled, for an SQL literal ##//
    CString Quote_String(CString sValue);
    //## The text of an integer ##//
    CString IntToString(int nValue);
    //## The integer a text begins with; 0 when it begins with none ##//
    int StringToInt(CString sText);
    //## The text of a number with the given count of decimals ##//
    CString DoubleToString(double dValue, int nDecimals);
    //## The number a text begins with; 0 when it begins with none ##//
    double StringToDouble(CString sText);
    //## Deletes every object of a list and empties it ##//
    void Delete_CObList(CObList* pList);
//Do not remove this ending line
};

extern CConvert theCnv;

#endif
