# Compiles one line, `#include "HEADER"`, against the headers a game library
# sees (STAGES: its staged folders and the ones below) and checks the outcome:
# EXPECT=found compiles, EXPECT=missing fails because the header is not there.
string(REPLACE "," ";" stages "${STAGES}")
set(flags)
foreach(stage ${stages})
  list(APPEND flags -I${stage})
endforeach()
file(WRITE ${WORK}/include_check.cpp "#include \"${HEADER}\"\n")
execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} ${WORK}/include_check.cpp
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(EXPECT STREQUAL "found" AND NOT result EQUAL 0)
  message(FATAL_ERROR "${HEADER} should compile here:\n${errors}")
endif()
if(EXPECT STREQUAL "missing")
  if(result EQUAL 0)
    message(FATAL_ERROR "${HEADER} compiled, though it sits in a layer above")
  endif()
  # The header itself must be the one not found (GCC's and clang's words).
  if(NOT errors MATCHES "${HEADER}(: No such file|' file not found)")
    message(FATAL_ERROR "${HEADER} failed for another reason:\n${errors}")
  endif()
endif()
