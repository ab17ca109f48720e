///////////////////////////////////////////////////////////////////
//main_start_program.cpp :

#include "stdafx.h"
#include <math.h>
#include "_convert.h"
#include "_user_calculation.h"
#include "main_start_program.h"

void Main_Start_Program()
{
  //Note: this project must be indicated a starting state. 

}

