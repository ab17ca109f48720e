///////////////////////////////////////////////////////////////////
//main_start_program.cpp :

#include "stdafx.h"
#include <math.h>
#include "_convert.h"
#include "_user_calculation.h"
#include "main_start_program.h"
int X1 = 0;
int X2 = 0;
extern int AutoTestingGlobalState_Path_Tag; 

void Main_Start_Program()
{
  //Note: this project must be indicated a starting state. 

}

//////////////////////////////////////////////////////
	//-- Global State Testing Functions
int Until_State(int X, int Y)
{
	//**calculate Until_State(X1, Until_State(X2, int Y2)) from the last one Until_State(X2, int Y2).
	int iReturn = 0;
	int iUntil_State_Total = 0;
	static int iTested_Period = 0;
	static int iCurrent_Period = iUntil_State_Total-1;//from last one until done first
	if (iCurrent_Period > iTested_Period)
	{
		if (Y == 1)	      //last Y is 1
			iReturn = 1;
		else if (X == 1)  //X=1&&(Y==0 || Y==-1)
			iReturn = -1; //not reached the result 1 nor 0.
		else              //X=0&&(Y==0 || Y==-1)
			iReturn = 0;
	}
	else if (iCurrent_Period == iTested_Period)
	{
		if (Y == 1)	      //last Y is 1
			iReturn = 1;
		else if (X == 1)  //X=1&&(Y==0 || Y==-1)
			iReturn = -1; //not reached the result 1 nor 0.
		else if (Y == 0)  //X=0
			iReturn = 0;  //finishing any GlobalStateTesting()
		else if (Y == -1) //X=0
		{
			iReturn = -1; //continue to nexr period
			iTested_Period++; //for a next GlobalStateTesting()
		}
	}
	else if (iCurrent_Period < iTested_Period)
	{
		iReturn = Y;
	}
	if (iCurrent_Period == 0)
	{
		iCurrent_Period = iUntil_State_Total-1;
		if (iReturn == 0)
			iTested_Period = 0;	 //finish any GlobalStateTesting()
	}
	else
		iCurrent_Period--;//leftward to calculate a left Until_State()
	return iReturn;
}

int GlobalStateTesting(CString sID, long lProcessTag)
{
	//-- Static Variables Section
	static BOOL bGlobalStateTesting = FALSE;
	static int sGlobalStateTesting_Remaind = 0;
	static int sGlobalStateTesting_MultiTenThousand = -1;	//How many "10000"
	static FILE* fp;

	if (lProcessTag ==  17)
		bGlobalStateTesting = TRUE;
	if (!bGlobalStateTesting)
		return -1;
	//-- Record the process path
	CString cString = sID + ",";
	sGlobalStateTesting_Remaind = (sGlobalStateTesting_Remaind % 1000);
	if (sGlobalStateTesting_Remaind == 0)
	{	// First time in each ten thousand accesses
		sGlobalStateTesting_MultiTenThousand++;
		if (sGlobalStateTesting_MultiTenThousand > 0 && fp != NULL)
			fclose(fp);
		CString PathRecordFileName = "Global__State_Testing_Record";
		fp = fopen(PathRecordFileName, "wb");
		if (fp != NULL)
			fwrite(cString, sizeof( char ), cString.GetLength(), fp);
	}
	else if (fp != NULL)
		fwrite(cString, sizeof( char ), cString.GetLength(), fp);
	sGlobalStateTesting_Remaind++;

    //-- Add Your Global State Testing Statements

	int iResult = -1;


	//-- End Of Add
	if (iResult == 1)
	{
		CString sMsg = "The Global State Testing Gets 'true' Now !";
		AfxMessageBox(sMsg);
		if (fp != NULL)
			fclose(fp);
		exit(0);
	}
	else if (iResult == 0)
	{
		CString sMsg = "The Global State Testing Gets 'fals' Here !";
		AfxMessageBox(sMsg);
		if (fp != NULL)
			fclose(fp);
		exit(0);
	}
	return -1;//continue the testing
}
