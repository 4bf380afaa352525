# termbench-classic links nothing of the TQ54 or of the power-saving models
# (the TQ52E and TQ31E, their preamble command family and its connect
# dialog): neither their libraries nor, through a shared library's object
# files, their code.
#
# classic_link_check_test() adds the test classic_links_no_other_family; the
# test runs this file as a script on the program and the libraries it links.

set(classic_forbidden_libraries termbench_wiring tq54 tq52e tq31e preamble_family preamble_connect)
# Words that name the other models' code, looked for in the program's defined
# symbols (lower case).
set(classic_forbidden_words tq54 preamble tq52e tq31e crc16 power_saving termbench_)

# Every library a target links, through the libraries those link in turn.
function(classic_link_closure target out)
  set(seen)
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libs ${t} ${property})
      if(libs)
        foreach(lib ${libs})
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
          list(APPEND todo ${lib})
        endforeach()
      endif()
    endforeach()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(classic_link_check_test)
  classic_link_closure(termbench-classic libraries)
  string(REPLACE ";" "," libraries "${libraries}")
  add_test(NAME classic_links_no_other_family
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:termbench-classic> -DLIBRARIES=${libraries}
                   -DNM=${CMAKE_NM} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
  string(REPLACE "," ";" libraries "${LIBRARIES}")
  set(failures)
  foreach(lib ${libraries})
    if(lib IN_LIST classic_forbidden_libraries)
      list(APPEND failures "links the library ${lib}")
    endif()
  endforeach()
  if(NOT "shell" IN_LIST libraries OR NOT "legacy_connect" IN_LIST libraries)
    list(APPEND failures "the list of linked libraries is incomplete: ${libraries}")
  endif()

  execute_process(COMMAND ${NM} -C --defined-only ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT symbols MATCHES "shell::MainWindow")
    list(APPEND failures "cannot read the symbols of ${PROGRAM}")
  endif()
  string(TOLOWER "${symbols}" lower)
  string(REPLACE "\n" ";" lines "${lower}")
  foreach(word ${classic_forbidden_words})
    foreach(line ${lines})
      string(FIND "${line}" "${word}" at)
      if(NOT at EQUAL -1)
        list(APPEND failures "defines ${line}")
      endif()
    endforeach()
  endforeach()

  if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "termbench-classic:\n  ${text}")
  endif()
  message(STATUS "termbench-classic links ${libraries} and defines nothing of the other models")
endif()
