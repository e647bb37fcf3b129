# The sanitizer and fuzzing builds. Both instrument every target of ours, so a
# fault in any reader shows up wherever the tests or the fuzzers reach it.
if(BEATDUEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "BEATDUEL_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(NOT BEATDUEL_SANITIZE)
    message(FATAL_ERROR "BEATDUEL_FUZZ needs BEATDUEL_SANITIZE: a fuzzer without the sanitizers misses most faults")
  endif()
endif()

if(BEATDUEL_SANITIZE)
  # Any undefined behaviour stops the run, so a test cannot pass over it.
  set(BEATDUEL_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${BEATDUEL_SANITIZER_FLAGS})
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14 cannot place the function-type check's prologue data on a coroutine
    # once coverage is on ("Cannot represent a difference across sections"); that
    # one check (calls through a mistyped function pointer) is left out.
    add_compile_options(-fno-sanitize=function)
  endif()
  if(BEATDUEL_FUZZ)
    # Coverage for libFuzzer in every library; only the fuzz targets link its main.
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
