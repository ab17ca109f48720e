/////////////////////////////////////////////////////////
////main_start_program.h

#ifndef __MAIN_START_PROGRAM_H__
#define __MAIN_START_PROGRAM_H__

void	Main_Start_Program();
int		Until_State(int X, int Y);
int		GlobalStateTesting(CString sID, long lProcessTag);

#endif
