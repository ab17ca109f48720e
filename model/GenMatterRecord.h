#pragma once
// CGenMatterRecord: a record of the generator's lists of the model prepared for one generation
// run, thirteen texts and thirteen numbers. Number 1 holds the id of the element the record
// stands for; each list gives the other slots their meaning. The list that holds a record owns it.
// The loaders of the model tables fill CGenModelRecord (GenModelRecord.h), of the same shape, so
// that every list is read alike.

#include "platform/core/Object.h"
#include "platform/core/String.h"

class CGenMatterRecord : public CObject
{
public:
    CGenMatterRecord() = default;
    ~CGenMatterRecord() override = default;

    CString m_strText1, m_strText2, m_strText3, m_strText4, m_strText5, m_strText6, m_strText7;
    CString m_strText8, m_strText9, m_strText10, m_strText11, m_strText12, m_strText13;
    long m_nNumber1 = 0, m_nNumber2 = 0, m_nNumber3 = 0, m_nNumber4 = 0, m_nNumber5 = 0, m_nNumber6 = 0;
    long m_nNumber7 = 0, m_nNumber8 = 0, m_nNumber9 = 0, m_nNumber10 = 0, m_nNumber11 = 0, m_nNumber12 = 0;
    long m_nNumber13 = 0;
};
