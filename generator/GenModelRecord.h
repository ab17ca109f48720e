#pragma once
// CGenModelRecord: a record of the lists that the generator's loaders fill (data types, actors,
// processes ...). It has the shape of CGenMatterRecord, thirteen texts and thirteen numbers, so
// that the services reading either kind of list read both the same way.

#include "model/GenMatterRecord.h"

class CGenModelRecord : public CGenMatterRecord
{
public:
    CGenModelRecord() = default;
    ~CGenModelRecord() override = default;
};
