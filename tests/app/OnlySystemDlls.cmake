# Fails unless PROGRAM imports only DLLs of Windows itself, as objdump -p
# lists them: a runtime DLL of the compiler (libstdc++, libgcc, libwinpthread)
# or any other would have to be copied beside the program.
# cmake -DOBJDUMP= -DPROGRAM= -P OnlySystemDlls.cmake
cmake_policy(VERSION 3.25)
set(system_dlls advapi32 comctl32 comdlg32 gdi32 kernel32 msvcrt normaliz ole32 oleaut32 shell32 user32
    windowscodecs)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "${PROGRAM}: objdump lists no imported DLL")
endif()
set(others "")
foreach(line ${imports})
  string(REGEX REPLACE "^DLL Name: (.+)\\.[dD][lL][lL]$" "\\1" dll "${line}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll IN_LIST system_dlls)
    list(APPEND others "${line}")
  endif()
endforeach()
list(JOIN imports "\n  " listed)
message("${PROGRAM} imports:\n  ${listed}")
if(others)
  message(FATAL_ERROR "not a DLL of Windows: ${others}")
endif()
