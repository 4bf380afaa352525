# Each library's names follow its folder: configuration stops when a header
# or source of src/<folder> or tools/<folder> opens, outside every other
# namespace, a namespace other than the folder's own (`namespace shell` in
# src/widgets). Namespaces inside the folder's own (`protocol::d7`, a file's
# `detail`) and anonymous ones may have any name.

function(namespace_check)
  foreach(dir ${ARGN})
    get_filename_component(own ${dir} NAME)
    file(GLOB files ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    foreach(file ${files})
      file(READ ${file} text)
      # Comments, raw strings, strings and characters hold no code.
      string(REGEX REPLACE "//[^\n]*|R\"\\(([^)]|\\)[^\"])*\\)\"|\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*'" "" text "${text}")
      string(REGEX MATCHALL "namespace[ \t\n]*([A-Za-z_][A-Za-z0-9_:]*)?[ \t\n]*{|[{}]" tokens "${text}")
      set(depth 0) # braces open
      set(named_at "") # brace depths at which a named namespace is open
      foreach(token ${tokens})
        if(token STREQUAL "}")
          list(REMOVE_ITEM named_at ${depth})
          math(EXPR depth "${depth} - 1")
          continue()
        endif()
        math(EXPR depth "${depth} + 1")
        if(NOT token MATCHES "^namespace[ \t\n]*([A-Za-z_][A-Za-z0-9_]*)")
          continue()
        endif()
        set(name ${CMAKE_MATCH_1})
        if(NOT named_at AND NOT name STREQUAL own)
          string(REGEX REPLACE "[ \t\n]*{$" "" declared "${token}")
          message(FATAL_ERROR "${file}: ${declared}: ${dir} may declare only namespace ${own} and namespaces inside it")
        endif()
        list(APPEND named_at ${depth})
      endforeach()
    endforeach()
  endforeach()
endfunction()
