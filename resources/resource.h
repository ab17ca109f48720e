// Resource ids of the program's dialogs, menus, accelerators and strings.
#pragma once
