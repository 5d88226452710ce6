# The fuzz build: with a compiler that has libFuzzer (clang), every library
# is compiled with coverage for the fuzzer and the address and undefined
# behaviour sanitizers, and each target links the fuzzer's own main. Any
# other compiler still builds the targets, sanitized, over a main of ours
# that runs the inputs it is given once each, so the corpora are replayed
# everywhere.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-fsanitize=fuzzer")
check_cxx_source_compiles("
#include <cstddef>
#include <cstdint>
extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }" SUITE_HAS_LIBFUZZER)
unset(CMAKE_REQUIRED_FLAGS)

# Optimised a little: the program readers run several times faster than
# unoptimised, which long runs need, and the stack traces stay readable.
add_compile_options(-O1)
set(_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
if(SUITE_HAS_LIBFUZZER)
  add_compile_options(-fsanitize=fuzzer-no-link ${_sanitizers})
else()
  add_compile_options(${_sanitizers})
endif()
add_link_options(-fsanitize=address,undefined)
