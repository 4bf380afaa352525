# The test namespace_check_cases: each case below is a file planted in
# src/widgets of an empty tree, on which namespace_check must stop or pass.
#   cmake -DWORK=<scratch folder> -P cmake/namespace_check_test.cmake

function(namespace_check_cases_test)
  add_test(NAME namespace_check_cases
           COMMAND ${CMAKE_COMMAND} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/namespace_check_cases
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE)
  return()
endif()
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/namespace_check.cmake)

# In the case's own tree: the check itself, whose stop ends the process.
if(DEFINED CASE_TREE)
  namespace_check(src/widgets)
  return()
endif()

set(failures "")
# name, stop or pass, the file's path below src/widgets, its text.
function(expect name outcome path text)
  set(tree ${WORK}/${name})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/src/widgets/${path} "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCASE_TREE=1 -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
                  WORKING_DIRECTORY ${tree} RESULT_VARIABLE rc ERROR_VARIABLE err)
  file(REMOVE_RECURSE ${tree})
  if(rc EQUAL 0)
    set(got pass)
  elseif(err MATCHES "may[ \n]+declare[ \n]+only[ \n]+namespace[ \n]+widgets")
    set(got stop)
  else()
    set(got "an error: ${err}")
  endif()
  if(NOT got STREQUAL outcome)
    set(failures "${failures}\n${name}: expected ${outcome}, got ${got}" PARENT_SCOPE)
  endif()
endfunction()

# What hides a foreign namespace from a careless reading.
expect(attribute stop a.h [=[namespace [[deprecated]] shell {
}]=])
expect(comment_before_brace stop a.h [=[namespace shell /* the shell */ {
}]=])
expect(line_comment_before_brace stop a.h [=[namespace shell // the shell
{
}]=])
expect(comment_before_name stop a.h [=[namespace /* c */ [[maybe_unused]] shell {
}]=])
expect(brace_in_block_comment stop a.h [=[namespace widgets {
/* { */
}
namespace shell {
}]=])
expect(brace_in_if0 stop a.h [=[namespace widgets {
# if 0 // old
#ifdef X
{
#endif
{
#endif
}
namespace shell {
}]=])
expect(braces_in_literals stop a.h [=[namespace widgets {
const char q = '\''; const char* s = "\"{"; const char* r = R"(x) "{ )";
const auto a = u8'{'; const auto b = L'{'; const int n = 1'000'000; const char c = '{';
}
namespace shell {
}]=])
expect(subfolder stop sub/deeper/a.h [=[namespace shell {
}]=])
foreach(ext hpp hxx cc cxx ipp inl)
  expect(extension_${ext} stop a.${ext} [=[namespace shell {
}]=])
endforeach()
expect(else_of_if0 stop a.h [=[#if 0
#else
namespace shell {
}
#endif]=])
expect(nested_name stop a.h [=[namespace shell::widgets {
}]=])
expect(inline stop a.h [=[inline namespace shell {
}]=])
expect(in_anonymous stop a.h [=[namespace {namespace shell {}}]=])
expect(in_extern_c stop a.h [=[extern "C" {
namespace shell {
}
}]=])
expect(after_a_brace stop a.h [=[namespace widgets {}namespace shell {
}]=])

# What the compiler never reads, and namespaces the folder may open.
expect(own pass a.h [=[namespace [[deprecated]] widgets /* w */ {
namespace detail {}
inline namespace v1 {}
}
namespace widgets::inline v2 {
}]=])
expect(anonymous_and_extern_c pass a.cpp [=[namespace {
}
namespace [[maybe_unused]] {
}
extern "C" {
int f();
}
namespace widgets {
}]=])
expect(closing_brace_in_comment_or_if0 pass a.h [=[namespace widgets {
/* } */
// }
#if 0
}
#endif
namespace detail {}
}]=])
expect(foreign_in_comment_literal_if0 pass a.h [=[// namespace shell {
/* namespace shell { } */
const char* a = "namespace shell {";
const char* b = R"(namespace shell { ")";
#if 0
namespace shell {
#if X
#endif
}
#endif
namespace widgets {
}]=])
expect(words_containing_namespace pass a.h [=[struct my_namespace {};
struct namespace_x {};
namespace s = shell;
using namespace shell;
namespace widgets {
}]=])

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
