# Each library's names follow its folder: configuration stops when a header
# or source anywhere below src/<folder> or tools/<folder> opens, outside every
# other namespace, a namespace other than the folder's own (`namespace shell`
# in src/widgets). Namespaces inside the folder's own (`protocol::d7`, a
# file's `detail`) and anonymous ones may have any name; `namespace a::b`
# counts as `a`. `extern "C"` blocks hide nothing.
#
# What the compiler never reads holds no code: comments, string and character
# literals and `#if 0` blocks (up to their `#else`, `#elif` or `#endif`) are
# passed over, braces in them included. Attributes and comments may stand
# between `namespace`, its name and its brace.

set(namespace_check_ws "[ \t\r\n]")
set(namespace_check_attribute "\\[\\[[^]]*\\]\\]")
set(namespace_check_name "[A-Za-z_][A-Za-z0-9_]*")

# The tokens of text that stand outside `#if 0` blocks, into the variable
# named out; directives are the tokens that begin with a line break.
function(namespace_check_live_tokens out)
  set(live "")
  set(skipping 0) # conditionals open since an #if 0, while inside one
  foreach(token ${ARGN})
    if(token MATCHES "^\n[ \t]*#[ \t]*(if|el|endif)")
      if(CMAKE_MATCH_1 STREQUAL "if")
        if(skipping OR token MATCHES "^\n[ \t]*#[ \t]*if[ \t]+0[ \t\r]*$")
          math(EXPR skipping "${skipping} + 1")
        endif()
      elseif(CMAKE_MATCH_1 STREQUAL "el")
        if(skipping EQUAL 1)
          set(skipping 0)
        endif()
      elseif(skipping)
        math(EXPR skipping "${skipping} - 1")
      endif()
    elseif(NOT skipping)
      list(APPEND live "${token}")
    endif()
  endforeach()
  set(${out} "${live}" PARENT_SCOPE)
endfunction()

# The namespaces that a file opens outside every named namespace, as it
# declares them (`namespace [[deprecated]] a::b`), into the variable named out.
function(namespace_check_top_level file out)
  set(ws ${namespace_check_ws})
  set(attribute ${namespace_check_attribute})
  set(name ${namespace_check_name})
  # The quote of a digit separator (1'000) opens no character literal.
  set(separator "([^A-Za-z0-9_][0-9][0-9A-Za-z_.]*)'([0-9A-Za-z_])")
  # One pass, left to right, so that whichever starts first wins (a quote in
  # a comment, a comment marker in a string); words that merely contain
  # "namespace" and line continuations go too.
  string(JOIN "|" no_code
      "[A-Za-z0-9_]namespace[A-Za-z0-9_]*|namespace[A-Za-z0-9_]+"
      "\\\\\r?\n"
      "//[^\n]*"
      "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/"
      "R\"\\([^)]*\\)+([^)\"][^)]*\\)+)*\""
      "\"[^\"\\\\\n]*(\\\\.[^\"\\\\\n]*)*\""
      "'[^'\\\\\n]*(\\\\.[^'\\\\\n]*)*'")
  # A namespace's opening or a brace; in a file with an `#if 0`, the
  # conditional directives too.
  set(token "namespace(${ws}|${attribute})*(${name}(::(inline${ws}+)?${name})*(${ws}|${attribute})*)?{|[{}]")

  file(READ ${file} text)
  # A directive is found by the line break before it, the first line's too.
  set(text "\n${text}\n")
  while(text MATCHES "${separator}")
    string(REGEX REPLACE "${separator}" "\\1\\2" text "${text}")
  endwhile()
  string(REGEX REPLACE "${no_code}" " " text "${text}")
  if(text MATCHES "\n[ \t]*#[ \t]*if[ \t]+0[ \t\r]*\n")
    string(REGEX MATCHALL "\n[ \t]*#[ \t]*(if|el|endif)[^\n]*|${token}" tokens "${text}")
    namespace_check_live_tokens(tokens ${tokens})
  else()
    string(REGEX MATCHALL "${token}" tokens "${text}")
  endif()

  set(found "")
  set(depth 0) # braces open
  set(named_at "") # brace depths at which a named namespace is open
  foreach(token ${tokens})
    if(token STREQUAL "}")
      list(REMOVE_ITEM named_at ${depth})
      math(EXPR depth "${depth} - 1")
      continue()
    endif()
    math(EXPR depth "${depth} + 1")
    if(token STREQUAL "{")
      continue()
    endif()
    string(REGEX REPLACE "${attribute}" " " bare "${token}")
    if(NOT bare MATCHES "^namespace${ws}*${name}")
      continue() # anonymous
    endif()
    if(NOT named_at)
      string(REGEX REPLACE "${ws}*{$" "" declared "${token}")
      string(REGEX REPLACE "${ws}+" " " declared "${declared}")
      list(APPEND found "${declared}")
    endif()
    list(APPEND named_at ${depth})
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The headers and sources anywhere below a folder, into the variable named out.
function(namespace_check_sources dir out)
  set(patterns "")
  foreach(ext h hpp hxx cpp cc cxx ipp inl)
    list(APPEND patterns ${dir}/*.${ext})
  endforeach()
  file(GLOB_RECURSE files ${patterns})
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

function(namespace_check)
  foreach(dir ${ARGN})
    get_filename_component(own ${dir} NAME)
    namespace_check_sources(${CMAKE_SOURCE_DIR}/${dir} files)
    foreach(file ${files})
      namespace_check_top_level(${file} found)
      foreach(declared ${found})
        string(REGEX REPLACE "${namespace_check_attribute}" " " bare "${declared}")
        string(REGEX MATCH "^namespace${namespace_check_ws}*(${namespace_check_name})" bare "${bare}")
        if(NOT CMAKE_MATCH_1 STREQUAL own)
          message(FATAL_ERROR "${file}: ${declared}: ${dir} may declare only namespace ${own} and namespaces inside it")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
