# HC_SANITIZE: the whole tree under AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer; any finding stops the program. test.sh builds
# it in build-asan with clang when CI is set or --sanitize is given.
option(HC_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# HC_FUZZ: libFuzzer targets (clang only) under tests/fuzz.
option(HC_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(HC_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(HC_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "HC_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
endif()
