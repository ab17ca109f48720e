# cmake -DFILES=<file>|<file>... -DOUTPUT=<file> -P JoinFiles.cmake: writes the files one after the
# other into OUTPUT (a build step's command cannot redirect its output).
set(text "")
string(REPLACE "|" ";" files "${FILES}")
foreach(file IN LISTS files)
  file(READ "${file}" part)
  string(APPEND text "${part}\n")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
