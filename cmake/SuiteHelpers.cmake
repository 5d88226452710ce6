# Library targets are made from every source file of their folder and its
# subfolders, so adding a file never needs an edit here. A folder still without sources gets an empty
# translation unit so the target can be linked like any other.
function(suite_library name dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER _sources EXCLUDE REGEX ".*/main\\.cpp$")
  if(NOT _sources)
    set(_empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${_empty} "// no sources yet\n")
    set(_sources ${_empty})
  endif()
  add_library(${name} STATIC ${_sources})
  # The standard headers make most of what each source reads: read once
  # for the library, every source starts from them.
  if(SUITE_PRECOMPILE_HEADERS)
    target_precompile_headers(${name} PRIVATE
      <algorithm> <atomic> <cctype> <chrono> <cmath> <cstdio> <cstdlib> <cstring> <deque> <functional>
      <iterator> <map> <memory> <mutex> <set> <string> <utility> <vector>)
  endif()
endfunction()

# A program: a thin main over the library of its folder.
function(suite_program name dir)
  add_executable(${name} ${dir}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
