/////////////////////////////////////////////////////////
////main_start_program.h

#ifndef __MAIN_START_PROGRAM_H__
#define __MAIN_START_PROGRAM_H__

void	Main_Start_Program();

#endif
