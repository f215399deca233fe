# The libFuzzer harnesses (fuzz/) come with clang only: -fsanitize=fuzzer
# links libFuzzer's main, and every library is built with its coverage
# counters and the address and undefined-behaviour sanitizers.
option(VX_BUILD_FUZZ "Build the libFuzzer harnesses in fuzz/ (clang; instruments the whole build)" OFF)
if(VX_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VX_BUILD_FUZZ needs clang (CC=clang CXX=clang++), not ${CMAKE_CXX_COMPILER_ID}")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
