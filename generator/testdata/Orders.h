///////////////////////////////////////////////////////////////////
//Orders.h : Define the classes for the application.

#ifndef __ORDERS_H__
#define __ORDERS_H__
    //-- H Include File Section
#include <limits.h>
    //-- H Define Constant Section
    //-- H Class Pre-Declaration Section

//-- H Class Definition
    // This class has saved some non-database data for a 'dialog form'
class CA_Name_Of_Forty_Five_Characters_For_The_Title__12
{
private: 
    //-- H Class Private Constructor/Member Declaratoion Section
    //-- H Private Function Declaratoion Section
protected: 
    //-- H Class Protected Constructor/Member Declaratoion Section
    //-- H Protected Function Declaratoion Section
public: 
    //-- H Class Public Constructor/Member Declaratoion Section
	CA_Name_Of_Forty_Five_Characters_For_The_Title__12();
	~CA_Name_Of_Forty_Five_Characters_For_The_Title__12();
    //-- H Class Public Member Declaratoion Section
    //-- H Public Function Declaratoion Section

}; 

//-- H Class Definition
class CNote__13
{
private: 
    //-- H Class Private Constructor/Member Declaratoion Section
    //-- H Private Function Declaratoion Section
protected: 
    //-- H Class Protected Constructor/Member Declaratoion Section
    //-- H Protected Function Declaratoion Section
public: 
    //-- H Class Public Constructor/Member Declaratoion Section
	CNote__13();
	~CNote__13();
    //-- H Class Public Member Declaratoion Section
    //-- H Public Function Declaratoion Section

}; 

//-- H Class Definition
    // This class accepts a record of the database table 'CLineSet'
class CLine__7 : public CObject
{
private: 
    //-- H Class Private Constructor/Member Declaratoion Section
    //-- H Private Function Declaratoion Section
protected: 
    //-- H Class Protected Constructor/Member Declaratoion Section
    //-- H Protected Function Declaratoion Section
public: 
    //-- H Class Public Constructor/Member Declaratoion Section
	CLine__7();
	~CLine__7();
    //-- H Class Public Member Declaratoion Section
    long* Qty;//in class
    long* Line_ID;//in class
    //-- H Class Public Member List Declaratoion Section
    CObList* Qty_CObList;//_CObList not in object name
    CObList* Line_ID_CObList;//_CObList not in object name
    //-- H Public Function Declaratoion Section
	// Functions For Data Transfer
	bool Load(CString _sFilter);
	bool Load_CLineSet(CString _sFilter);
	bool Save(bool _bCreate_New, bool _bSave_Existed);
	bool Save_CLineSet(bool _bCreate_New, bool _bSave_Existed);
	bool ListSelect(int _nSel);
	bool ListUpdate(int _nSel);

}; 

//-- H Class Definition
    // This class has saved some non-database data for a 'form' of view
class CItem__5
{
private: 
    //-- H Class Private Constructor/Member Declaratoion Section
    CNote__13* Note;//in class
    //-- H Private Function Declaratoion Section
protected: 
    //-- H Class Protected Constructor/Member Declaratoion Section
    //-- H Protected Function Declaratoion Section
public: 
    //-- H Class Public Constructor/Member Declaratoion Section
	CItem__5();
	~CItem__5();
    //-- H Class Public Member Declaratoion Section
    //-- H Public Function Declaratoion Section

}; 

//-- H Class Definition
    // This is as a database class, and each member is used to receive a record of a database table
class Orders
{
private: 
    //-- H Class Private Constructor/Member Declaratoion Section
    //-- H Private Function Declaratoion Section
protected: 
    //-- H Class Protected Constructor/Member Declaratoion Section
    //-- H Protected Function Declaratoion Section
public: 
    //-- H Class Public Constructor/Member Declaratoion Section
	Orders();
	~Orders();
    //-- H Class Public Member Declaratoion Section
    CItem__5* Item;//in class
    CLine__7* Line;//in class
    CA_Name_Of_Forty_Five_Characters_For_The_Title__12* A_Name_Of_Forty_Five_Characters_For_The_Title;//in class
    //-- H Public Function Declaratoion Section
	int  Run_Orders(CString &sEnterExitState);

}; 
extern Orders* theOrders;
#endif
