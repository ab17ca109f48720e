//////////////////////////////////////////////////////////////////////
//Orders.cpp : Define the functions for the application.

#include "stdafx.h"
#include <math.h>
#include "resource.h"
#include "_convert.h"
#include "_user_calculation.h"
#include "Sales.h"
#include "Orders.h"
#include "a.h"
#include "b.h"
#include "_DatabaseRegister.h"
#include "LineSet.h"

//-- Defined Global Varible Definition Section
long  Total_Count;

//-- Class Set Global Object Section
Orders* theOrders = new Orders;

//-- Static Member Definition Section

//-- Global Function Definition Section

//********************************************************//
// Class: CA_Name_Of_Forty_Five_Characters_For_The_Title__12

CA_Name_Of_Forty_Five_Characters_For_The_Title__12::CA_Name_Of_Forty_Five_Characters_For_The_Title__12()
{
        //-- Class Member initialization Section

};

CA_Name_Of_Forty_Five_Characters_For_The_Title__12::~CA_Name_Of_Forty_Five_Characters_For_The_Title__12()
{
        //-- Delete Class New Member Section

};

//********************************************************//
//******************* Class: CNote__13 *******************//

CNote__13::CNote__13()
{
        //-- Class Member initialization Section

};

CNote__13::~CNote__13()
{
        //-- Delete Class New Member Section

};

//********************************************************//
//******************* Class: CLine__7 ********************//

CLine__7::CLine__7()
{
        //-- Class Member initialization Section
    Qty = new long;
    *Qty = 0;
	Qty_CObList = new CObList;//_CObList not in object name

    Line_ID = new long;
    *Line_ID = 0;
	Line_ID_CObList = new CObList;//_CObList not in object name


};

CLine__7::~CLine__7()
{
        //-- Delete Class New Member Section
    delete Qty;
    theCnv.Delete_CObList(Qty_CObList);//_CObList not in object name
    delete Line_ID;
    theCnv.Delete_CObList(Line_ID_CObList);//_CObList not in object name

};

// The data transfer of CLine__7: its items in and out of one record of CLineSet.
bool CLine__7::Load(CString _sFilter)
{
    return Load_CLineSet(_sFilter);
}

bool CLine__7::Load_CLineSet(CString _sFilter)
{
    CLineSet _Set(&theDatabaseRegister.m_database);
    _Set.m_strFilter = _sFilter;
    if (!_Set.Open())
        return false;
    bool _bFound = !_Set.IsEOF();
    if (_bFound)
    {
        AfxTakeColumnValue(*Qty, _Set.m_Qty);
        AfxTakeColumnValue(*Line_ID, _Set.m_Line_ID);
    }
    _Set.Close();
    return _bFound;
}

bool CLine__7::Save(bool _bCreate_New, bool _bSave_Existed)
{
    return Save_CLineSet(_bCreate_New, _bSave_Existed);
}

// The record of the key items is rewritten when it exists and _bSave_Existed, else added when
// _bCreate_New; the database numbers an automatic key itself.
bool CLine__7::Save_CLineSet(bool _bCreate_New, bool _bSave_Existed)
{
    CLineSet _Set(&theDatabaseRegister.m_database);
    _Set.m_strFilter = "[Line_ID] = " + theCnv.Long_To_String(*Line_ID);
    if (!_Set.Open())
        return false;
    bool _bExists = !_Set.IsEOF();
    if ((_bExists && !_bSave_Existed) || (!_bExists && !_bCreate_New))
    {
        _Set.Close();
        return false;
    }
    // A record the database refuses is not saved: the caller hears false.
    bool _bDone = false;
    try
    {
        if (_bExists)
            _Set.Edit();
        else
            _Set.AddNew();
        AfxTakeColumnValue(_Set.m_Qty, *Qty);
        _bDone = _Set.Update() != FALSE;
    }
    catch (CDBException* _e)
    {
        _e->Delete();
    }
    _Set.Close();
    return _bDone;
}

// The record at position _nSel of the whole table.
bool CLine__7::ListSelect(int _nSel)
{
    CLineSet _Set(&theDatabaseRegister.m_database);
    if (!_Set.Open())
        return false;
    for (int _i = 0; _i < _nSel && !_Set.IsEOF(); _i++)
        _Set.MoveNext();
    bool _bFound = !_Set.IsEOF();
    if (_bFound)
    {
        AfxTakeColumnValue(*Qty, _Set.m_Qty);
        AfxTakeColumnValue(*Line_ID, _Set.m_Line_ID);
    }
    _Set.Close();
    return _bFound;
}

bool CLine__7::ListUpdate(int _nSel)
{
    CLineSet _Set(&theDatabaseRegister.m_database);
    if (!_Set.Open())
        return false;
    for (int _i = 0; _i < _nSel && !_Set.IsEOF(); _i++)
        _Set.MoveNext();
    if (_Set.IsEOF())
    {
        _Set.Close();
        return false;
    }
    _Set.Edit();
    AfxTakeColumnValue(_Set.m_Qty, *Qty);
    bool _bDone = _Set.Update() != FALSE;
    _Set.Close();
    return _bDone;
}

//********************************************************//
//******************* Class: CItem__5 ********************//

CItem__5::CItem__5()
{
        //-- Class Member initialization Section
    Note = new CNote__13;

};

CItem__5::~CItem__5()
{
        //-- Delete Class New Member Section
    delete Note;

};

//********************************************************//
//******************** Class: Orders *********************//

Orders::Orders()
{
        //-- Class Member initialization Section
    Item = new CItem__5;
    Line = new CLine__7;
    A_Name_Of_Forty_Five_Characters_For_The_Title = new CA_Name_Of_Forty_Five_Characters_For_The_Title__12;

};

Orders::~Orders()
{
        //-- Delete Class New Member Section
    delete Item;
    delete Line;
    delete A_Name_Of_Forty_Five_Characters_For_The_Title;

};

//================ Process Specification =================//
//Workflow Process ID: 40  from 'AFunctionDefineInCppFileForOneSubMatter'.
//========================================================//
int  Orders::Run_Orders(CString &sEnterExitState)//:40//
{

// CPPFunctionsBodySec[m_ClassInd]
// TO-ADD-YOUR-FUNCTION-CODES:
    sEnterExitState = "";
x = 1;	return 1;

// END-YOUR-FUNCTION-CODES:

}
